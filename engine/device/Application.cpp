/*
 * Keeps the application's settings, opened addresses and quit request behind static methods, for
 * the app to read and its host to set. Everything lives in one State private to this source file,
 * so values set through another class with similar methods are not seen here. Accessors hold the
 * mutex just long enough to copy a value in or out. OpenURL and Quit store their data first and
 * notify after unlocking.
 */
#include "engine/device/Application.h"

#include <mutex>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct State {
    std::mutex mutex;
    RuntimePlatform platform = RuntimePlatform::Android;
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

// Built on first use, which C++ makes safe between threads, so the accessors work even during the
// start-up of other static objects.
State& S() {
    static State s;
    return s;
}

}  // namespace

const char* ToString(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::Android: return "Android";
        case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
        case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
        case RuntimePlatform::LinuxEditor: return "LinuxEditor";
        case RuntimePlatform::WindowsEditor: return "WindowsEditor";
        case RuntimePlatform::OSXEditor: return "OSXEditor";
    }
    // Reached only by a value outside the enumerators, such as one cast from an int. A new
    // platform needs its own case above, or it would print as "?".
    return "?";
}

RuntimePlatform Application::Platform() {
    std::lock_guard lock(S().mutex);
    return S().platform;
}

void Application::SetPlatform(RuntimePlatform platform) {
    std::lock_guard lock(S().mutex);
    S().platform = platform;
}

bool Application::IsEditor() {
    // Read once into a local, so that the three comparisons see the same platform even if another
    // thread changes it.
    auto p = Platform();
    return p == RuntimePlatform::LinuxEditor || p == RuntimePlatform::WindowsEditor || p == RuntimePlatform::OSXEditor;
}

std::string Application::Identifier() {
    std::lock_guard lock(S().mutex);
    return S().identifier;
}

void Application::SetIdentifier(std::string identifier) {
    std::lock_guard lock(S().mutex);
    S().identifier = std::move(identifier);
}

std::filesystem::path Application::PersistentDataPath() {
    std::lock_guard lock(S().mutex);
    return S().dataPath;
}

void Application::SetPersistentDataPath(std::filesystem::path folder) {
    std::lock_guard lock(S().mutex);
    S().dataPath = std::move(folder);
}

bool Application::IsPlaying() {
    std::lock_guard lock(S().mutex);
    return S().playing;
}

void Application::SetIsPlaying(bool playing) {
    std::lock_guard lock(S().mutex);
    S().playing = playing;
}

void Application::OpenURL(const std::string& url) {
    // Refused before anything is stored, so an empty address reaches neither OpenedUrls nor the
    // listener.
    if (url.empty()) {
        Log::Warning("OpenURL: the address is empty; nothing opened");
        return;
    }
    std::function<void(const std::string&)> listener;
    {
        std::lock_guard lock(S().mutex);
        S().urls.push_back(url);
        listener = S().urlListener;
    }
    Log::Info("OpenURL: " + url);
    // Called without the lock, so the listener may itself use Application, even to replace the
    // listener; this call goes on with its own copy.
    if (listener) listener(url);
}

std::vector<std::string> Application::OpenedUrls() {
    std::lock_guard lock(S().mutex);
    // The whole list is copied, in the order opened and with repeated addresses kept.
    return S().urls;
}

void Application::SetOpenUrlListener(std::function<void(const std::string&)> listener) {
    std::lock_guard lock(S().mutex);
    S().urlListener = std::move(listener);
}

void Application::Quit(int exitCode) {
    {
        std::lock_guard lock(S().mutex);
        S().quit = true;
        // Stored together with the flag under one lock. If Quit(3) is followed by Quit(0),
        // ExitCode answers 0.
        S().exitCode = exitCode;
    }
    // Handlers run on the calling thread before Quit returns, and Quit itself does not end the
    // process.
    S().quitRequested.Invoke();
}

bool Application::IsQuitRequested() {
    std::lock_guard lock(S().mutex);
    return S().quit;
}

int Application::ExitCode() {
    std::lock_guard lock(S().mutex);
    return S().exitCode;
}

Event<void()>& Application::QuitRequested() { return S().quitRequested; }

int Application::targetFrameRate() {
    std::lock_guard lock(S().mutex);
    return S().targetFrameRate;
}

// Shares its name with the getter: targetFrameRate() reads and targetFrameRate(60) writes. The
// number is stored unchecked, so -1 can be set again by hand.
void Application::targetFrameRate(int framesPerSecond) {
    std::lock_guard lock(S().mutex);
    S().targetFrameRate = framesPerSecond;
}

int Application::vSyncCount() {
    std::lock_guard lock(S().mutex);
    return S().vSyncCount;
}

void Application::vSyncCount(int count) {
    std::lock_guard lock(S().mutex);
    S().vSyncCount = count;
}

// Restores the fields one by one, since a State holding a mutex cannot be assigned from a fresh
// one. The values must match the defaults in State.
void Application::Reset() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.platform = RuntimePlatform::Android;
    s.identifier.clear();
    s.dataPath.clear();
    s.playing = true;
    s.urls.clear();
    s.urlListener = nullptr;
    s.quit = false;
    s.exitCode = 0;
    s.targetFrameRate = -1;
    s.vSyncCount = 1;
    s.quitRequested.Clear();
}

}  // namespace engine
