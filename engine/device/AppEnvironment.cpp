/*
 * Holds the app's platform, paths, frame pacing values, opened addresses and quit request in one
 * process-wide State. The accessors lock its mutex and return copies, so a caller's result does
 * not change under it. OpenAddress and Quit first record their data under the lock, then call out
 * with the lock released, so the code they call can use the getters.
 */
#include "engine/device/AppEnvironment.h"

#include <mutex>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Reset repeats these defaults field by field, so a new field or a changed default must be carried
// over there too.
struct State {
    std::mutex mutex;
    Platform platform = Platform::Android;
    std::string identifier;
    std::filesystem::path dataPath;
    bool playing = true;
    std::vector<std::string> urls;
    std::function<void(const std::string&)> urlListener;
    bool quit = false;
    int exitCode = 0;
    int targetFrameRate = -1;
    int vSyncCount = 1;
    Event<void()> quitRequested;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

const char* ToString(Platform platform) { return NameOf(platform); }

Platform AppEnvironment::CurrentPlatform() {
    std::lock_guard lock(S().mutex);
    return S().platform;
}

void AppEnvironment::SetPlatform(Platform platform) {
    std::lock_guard lock(S().mutex);
    S().platform = platform;
}

bool AppEnvironment::IsEditor() {
    // Takes the lock through CurrentPlatform; calling this with the mutex already held would
    // block, since the mutex is not recursive.
    auto p = CurrentPlatform();
    return p == Platform::LinuxEditor || p == Platform::WindowsEditor || p == Platform::OSXEditor;
}

std::string AppEnvironment::Identifier() {
    std::lock_guard lock(S().mutex);
    return S().identifier;
}

void AppEnvironment::SetIdentifier(std::string identifier) {
    std::lock_guard lock(S().mutex);
    S().identifier = std::move(identifier);
}

std::filesystem::path AppEnvironment::DataFolder() {
    std::lock_guard lock(S().mutex);
    return S().dataPath;
}

void AppEnvironment::SetDataFolder(std::filesystem::path folder) {
    std::lock_guard lock(S().mutex);
    S().dataPath = std::move(folder);
}

bool AppEnvironment::IsPlaying() {
    std::lock_guard lock(S().mutex);
    return S().playing;
}

void AppEnvironment::SetIsPlaying(bool playing) {
    std::lock_guard lock(S().mutex);
    S().playing = playing;
}

void AppEnvironment::OpenAddress(const std::string& url) {
    if (url.empty()) {
        Log::Warning("OpenAddress: the address is empty; nothing opened");
        return;
    }
    std::function<void(const std::string&)> listener;
    {
        std::lock_guard lock(S().mutex);
        S().urls.push_back(url);
        // Copied so that it can be called after unlocking. The address is already recorded, so a
        // listener that calls OpenedUrls finds it in the list.
        listener = S().urlListener;
    }
    Log::Info("OpenAddress: " + url);
    if (listener) listener(url);
}

std::vector<std::string> AppEnvironment::OpenedUrls() {
    std::lock_guard lock(S().mutex);
    return S().urls;
}

void AppEnvironment::SetOpenUrlListener(std::function<void(const std::string&)> listener) {
    // There is one listener at a time: a new one replaces the last, and an empty function turns
    // the notice off.
    std::lock_guard lock(S().mutex);
    S().urlListener = std::move(listener);
}

void AppEnvironment::Quit(int exitCode) {
    {
        std::lock_guard lock(S().mutex);
        S().quit = true;
        S().exitCode = exitCode;
    }
    // Raised after the flag and code are set and the lock is released, so handlers can read
    // IsQuitRequested and ExitCode. A second Quit overwrites the code and raises the event again.
    S().quitRequested.Invoke();
}

bool AppEnvironment::IsQuitRequested() {
    std::lock_guard lock(S().mutex);
    return S().quit;
}

int AppEnvironment::ExitCode() {
    std::lock_guard lock(S().mutex);
    return S().exitCode;
}

// Hands out the event itself, not a copy, so that handlers can be added to it; the mutex does not
// cover what the caller does with it.
Event<void()>& AppEnvironment::QuitRequested() { return S().quitRequested; }

int AppEnvironment::TargetFrameRate() {
    std::lock_guard lock(S().mutex);
    return S().targetFrameRate;
}

void AppEnvironment::SetTargetFrameRate(int framesPerSecond) {
    std::lock_guard lock(S().mutex);
    S().targetFrameRate = framesPerSecond;
}

int AppEnvironment::VSyncCount() {
    std::lock_guard lock(S().mutex);
    return S().vSyncCount;
}

void AppEnvironment::SetVSyncCount(int count) {
    std::lock_guard lock(S().mutex);
    S().vSyncCount = count;
}

void AppEnvironment::Reset() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.platform = Platform::Android;
    s.identifier.clear();
    s.dataPath.clear();
    s.playing = true;
    s.urls.clear();
    s.urlListener = nullptr;
    s.quit = false;
    s.exitCode = 0;
    s.targetFrameRate = -1;
    s.vSyncCount = 1;
    // Handlers are dropped as well, so whoever listens for quitting must subscribe again after a
    // Reset.
    s.quitRequested.Clear();
}

}  // namespace engine
