#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"

namespace engine {

enum class Platform { Android, IPhonePlayer, LinuxPlayer, LinuxEditor, WindowsEditor, OSXEditor };
template <>
struct EnumNames<Platform> {
    static constexpr EnumName<Platform> entries[] = {
        {Platform::Android, "Android"}, {Platform::IPhonePlayer, "IPhonePlayer"},
        {Platform::LinuxPlayer, "LinuxPlayer"}, {Platform::LinuxEditor, "LinuxEditor"},
        {Platform::WindowsEditor, "WindowsEditor"}, {Platform::OSXEditor, "OSXEditor"}};
};

const char* ToString(Platform platform);

// What the app asks of the application it runs in. The platform is a setting, Android unless the
// host or a test says otherwise, so that the Android paths of the app run against the bridge.
// Main thread, apart from the getters.
class AppEnvironment {
public:
    static Platform CurrentPlatform();
    static void SetPlatform(Platform platform);
    // Whether the platform is one of the editors.
    static bool IsEditor();

    // The package identifier ("com.company.app"), a setting; empty until the host sets it.
    static std::string Identifier();
    static void SetIdentifier(std::string identifier);

    // The folder where the app keeps its data, set by the host; empty until then.
    static std::filesystem::path DataFolder();
    static void SetDataFolder(std::filesystem::path folder);

    // False only while the app is being edited, not run (true by default).
    static bool IsPlaying();
    static void SetIsPlaying(bool playing);

    // Logs "OpenAddress: " and the address, keeps it in OpenedUrls(), and tells the listener the host
    // set (which shows it). An empty address is refused with a warning.
    static void OpenAddress(const std::string& url);
    static std::vector<std::string> OpenedUrls();
    static void SetOpenUrlListener(std::function<void(const std::string&)> listener);

    // Asks the host to quit: sets the flag and raises QuitRequested; the host ends the run.
    static void Quit(int exitCode = 0);
    static bool IsQuitRequested();
    static int ExitCode();
    static Event<void()>& QuitRequested();

    // Values the app sets for the host's frame pacing: -1 and 1 until set.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static int VSyncCount();
    static void SetVSyncCount(int count);

    static void Reset();
};

}  // namespace engine
