#pragma once
#include <atomic>
#include <chrono>
#include <cstdio>
#include <istream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/HostDevice.h"
#include "app/HostObservers.h"
#include "app/HostServices.h"
#include "app/HostWatch.h"
#include "app/HostWatchdog.h"
#include "app/Transcript.h"
#include "engine/media/CaptureOutcome.h"

// Runs the app on Linux: boots the engine with the app's documents and the first scene, then
// takes commands, interactively on the real clock or from a script in fast-forward on simulated
// time, and quits the app in order at the end.
class Host {
public:
    enum class Mode { Interactive, Script };
    // The transcript goes to `out`.
    Host(nlohmann::json settings, Mode mode, std::FILE* out = stdout);
    ~Host();

    bool Boot();
    // Runs commands from `in` until quit or the end; answers the exit status.
    int Run(std::istream& in);
    // One command line; false when it failed (the session goes on).
    bool Execute(const std::string& line);
    void Quit();
    bool QuitRequested() const { return _quit; }

    // The number of the signal (SIGTERM, SIGINT) that asks the host to stop, 0 while none came;
    // a signal handler sets it, and every frame of every command looks at it. The run then quits
    // the app in order and answers 128 + the signal's number.
    static std::atomic<int>& StopSignal();
    static const char* DemoScript();

private:
    // One frame: in script mode the simulated clock moves one frame's length first; interactively
    // the frame measures the real time since the previous one.
    void Frame();
    // The commands of the phone's conditions and of the run's own checks; false when the
    // command is none of them.
    bool ExecuteDeviceCommand(const std::string& cmd, const std::string& rest, std::string& why);
    void Wait(double seconds);
    void Background(double seconds);
    // Captures the screen into `file`, running frames until the file is written or failed.
    engine::CaptureOutcome Capture(const std::string& file);
    void Help();
    int RunInteractive(std::istream& in);
    // Quits the app; answers `status`, or 128 + the signal's number when a signal stopped the run.
    int End(int status);
    // One frame's length on the real clock, at the app's target frame rate.
    static std::chrono::steady_clock::duration FrameLength();

    nlohmann::json _settings;
    Mode _mode;
    Transcript _transcript;
    std::unique_ptr<HostObservers> _observers;
    std::unique_ptr<HostServices> _services;
    std::unique_ptr<HostWatch> _watch;
    std::unique_ptr<HostDevice> _device;
    HostWatchdog _watchdog;
    bool _quit = false;
    bool _failed = false;
    bool _booted = false;
};
