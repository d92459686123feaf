/*
 * Runs the app from text commands, either as a script on simulated time or interactively against
 * the wall clock. Boot sets up clock, services, device and documents and starts the first scene;
 * Run then feeds lines to Execute, which drives the interface, the network or the engine and
 * reports through the transcript. Boot must have succeeded before Run is called. Commands that
 * need app time advance frames themselves. A stop signal, a quit command or the app's own request
 * to quit ends either mode, and both leave through End and Quit.
 */
#include "app/Host.h"

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <thread>

#include "app/FootageFolder.h"
#include "app/HostStats.h"
#include "engine/core/Clock.h"
#include "engine/core/EscapedExceptions.h"
#include "engine/core/InputEcho.h"
#include "engine/core/Settings.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/device/AppEnvironment.h"
#include "engine/device/Reachability.h"
#include "engine/loop/Engine.h"
#include "engine/media/ScreenSnapshot.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/SceneLoading.h"
#include "engine/store/SaveStore.h"
#include "engine/ui/UIDriver.h"
#include "phone/characters/Contants.h"

namespace {

using json = nlohmann::json;

// The longest wait or stay in the background a command takes: ten years of app time, far past
// anything a session needs, and few enough frames to count in 64 bits.
constexpr double kMaxSeconds = 10 * 365.25 * 86400;

// The frames a capture may take: it is written at a frame's end and reported in the next frame.
constexpr int kCaptureFrames = 3;

// Reads the seconds of wait and background; an empty answer, or why the text is none.
std::string ParseSeconds(const std::string& text, double& out) {
    // An empty text becomes NAN and leaves end null; the isnan test comes first below, so end is
    // then not looked at. For "12abc" strtod stops at the "a", end is not the end of the text, and
    // the whole is refused.
    char* end = nullptr;
    out = text.empty() ? NAN : std::strtod(text.c_str(), &end);
    std::string shown = " not \"" + engine::InputEcho::Of(text) + "\"";
    if (std::isnan(out) || end != text.c_str() + text.size()) return "needs a number of seconds," + shown;
    if (out < 0) return "needs a number of seconds from 0 on," + shown;
    // The limit comes to 315576000 seconds. "inf" parses as a number and passes the two checks
    // above, so this is where it is refused.
    if (!(out <= kMaxSeconds))
        return "takes at most " + std::to_string(static_cast<std::int64_t>(kMaxSeconds)) + " seconds (ten years)," + shown;
    return {};
}

const char* SignalName(int signal) {
    switch (signal) {
        case SIGINT: return "SIGINT";
        case SIGTERM: return "SIGTERM";
        default: return "a signal";
    }
}

// Splits at the first space and trims both parts: " tap  Play now " gives "tap" and "Play now".
// Spaces further on stay, which lets Execute split the rest again for commands with two arguments.
// A line of one word gives an empty second part.
std::pair<std::string, std::string> SplitFirst(const std::string& line) {
    std::string t = engine::Text::Trim(line);
    auto sp = t.find(' ');
    if (sp == std::string::npos) return {t, ""};
    return {t.substr(0, sp), engine::Text::Trim(t.substr(sp + 1))};
}

}  // namespace

// The one flag shared by the signal handler and the loops here; 0 means that no signal came. The
// loops poll it between frames, so a stop takes effect at the next look and not in the middle of a
// frame.
std::atomic<int>& Host::StopSignal() {
    // The C++ standard lets a signal handler touch an atomic only if it is lock-free; a locking
    // one could deadlock against the code it interrupted.
    static_assert(std::atomic<int>::is_always_lock_free, "set from a signal handler");
    static std::atomic<int> signal{0};
    return signal;
}

// One command per line, in the form Run reads from any stream. The waits matter: in a script the
// app stands still between commands, so without them the screens and network changes would have
// almost no frames to act in.
const char* Host::DemoScript() {
    return "wait 8\n"
           "screen\n"
           "background 30\n"
           "wait 2\n"
           "offline\n"
           "wait 1\n"
           "online\n"
           "wait 1\n"
           "screen\n"
           "quit\n";
}

Host::Host(json settings, Mode mode, std::FILE* out) : _settings(std::move(settings)), _mode(mode), _transcript(out) {}

// Covers a host dropped without a quit, so that an engine that was started is also shut down. If
// Boot returned early, _booted is still false and the engine is left alone.
Host::~Host() {
    if (_booted && !engine::Engine::HasQuit()) engine::Engine::Quit();
}

// Answers false, with an error line in the transcript, if the documents have problems or the first
// scene is unknown; the engine is not booted then. The order of the steps below matters.
bool Host::Boot() {
    // A script gets a fake clock that starts at the present UTC time. It is set before anything
    // else is built, so services and documents see the same clock from the start.
    if (_mode == Mode::Script)
        engine::Clock::Set(std::make_shared<engine::FakeClock>(engine::RealClock().UtcNow()));
    _observers = std::make_unique<HostObservers>(_transcript);
    // The services and the documents come before the engine's start-up hooks, so that a hook of
    // the app finds both: it may instantiate a packed template whose components call a service
    // when they are created.
    _services = std::make_unique<HostServices>(_settings, _transcript);
    _watch = std::make_unique<HostWatch>(_transcript);
    _device = std::make_unique<HostDevice>(*_services, _transcript, _settings.value("dataFolder", ""));
    // Kept permissions are applied ahead of Engine::Boot, which is why the help text says that a
    // changed camera permission is seen at the next start.
    _device->ApplyKeptPermissions();
    const std::filesystem::path assets = _settings.value("assetsFolder", "");
    int problems = engine::AssetFolder::Load(assets);
    // Both counts are added before they are judged, so one run reports the problems of the
    // documents and of the footage lists together.
    problems += FootageFolder::Load(assets / engine::AssetFolder::kFootageFolder, Contants::RootUrl());
    if (problems > 0) {
        _transcript.Line("error", "the app's documents have " + std::to_string(problems) + " problem(s)");
        return false;
    }
    std::string first = _settings.value("firstScene", "Loading");
    // The start scene is build index 0 whichever it is: both start-up entries unload index 0.
    if (!engine::BuildList::MoveToFront(first)) {
        _transcript.Line("error", "Setting 'firstScene': no scene " + engine::InputEcho::Of(first) + " in the build");
        return false;
    }
    engine::Engine::Boot();
    // Set only once the engine has booted, as the destructor relies on it to decide whether there
    // is an engine to quit.
    _booted = true;
    _transcript.Line("boot", "first scene " + first);
    _transcript.Line("data", engine::SaveStore::Current().HasKey("KEY_DATA_101") ? "the save record of an earlier run is there"
                                                                                : "no save record yet; the app makes one");
    // This only begins the load. The scene comes up during the frames that Run and its commands
    // step afterwards.
    engine::SceneLoading::LoadAsync(first, engine::SceneLoadMode::Single);
    return true;
}

void Host::Help() {
    _transcript.Plain(
        "commands:\n"
        "  screen               what the screen shows now\n"
        "  capture FILE         a picture of the screen, written as a PNG file\n"
        "  tap PATH-or-TEXT     tap an object by its path, or the control that shows the text\n"
        "  type PATH TEXT       type into a text field\n"
        "  submit PATH          press enter in a text field\n"
        "  wait SECONDS         let the app run\n"
        "  background SECONDS   send the app to the background, then back\n"
        "  offline | online     switch the network\n"
        "  ads fill | fail      the ad networks fill their loads, or fail every one\n"
        "  chat up | down | slow SECONDS\n"
        "                       the chat backend answers, refuses, or answers that late\n"
        "  camera granted | refused\n"
        "                       the camera permission in the phone's settings (seen at the next start)\n"
        "  stats                live scene objects, routines, tasks, tweens and stopped exceptions\n"
        "  watchdog SECONDS     a frame taking longer (wall time) ends the run as a hang; 0: off\n"
        "  log LEVEL            info, warning, error or off: which log lines to show\n"
        "  help | quit");
}

// Runs one frame under the watchdog. A script steps by the fixed FrameSeconds, so its app time
// depends on the number of frames and not on the speed of the machine; interactive mode uses Step
// without a given length. The count still stands at the previous frame, hence the + 1.
void Host::Frame() {
    _watchdog.Begin(engine::Time::FrameCount() + 1, "a frame");
    if (_mode == Mode::Script) engine::Engine::StepBy(engine::Engine::FrameSeconds);
    else engine::Engine::Step();
    _watchdog.End();
}

// The return value says only whether cmd is one of the commands handled here. Failure travels in
// why: true with an empty why is success, true with a text is a failed command, and false sends
// Execute on to its remaining commands.
bool Host::ExecuteDeviceCommand(const std::string& cmd, const std::string& rest, std::string& why) {
    if (cmd == "ads") {
        why = _device->Ads(rest);
    } else if (cmd == "chat") {
        // "slow 3" splits into "slow" and "3"; for "up" the seconds are empty.
        auto [word, seconds] = SplitFirst(rest);
        why = _device->Chat(word, seconds);
    } else if (cmd == "camera") {
        why = _device->Camera(rest);
    } else if (cmd == "stats") {
        if (!rest.empty()) {
            why = "takes no argument";
        } else {
            // The counts come last: a reader that waits for them has everything before.
            if (engine::EscapedExceptions::Count() > 0)
                _transcript.Line("stats", "latest stopped exception: " + engine::EscapedExceptions::Last());
            _transcript.Line("stats", HostStats::Now().Text());
        }
    } else if (cmd == "watchdog") {
        double seconds = 0;
        why = ParseSeconds(rest, seconds);
        // The limit changes only if the text parsed, so a mistyped number leaves the earlier limit
        // in force. 0 is valid and is reported as off.
        if (why.empty()) {
            _watchdog.SetLimit(seconds);
            _transcript.Line("watchdog", seconds > 0 ? "a frame longer than " + rest + " s of wall time is a hang" : "off");
        }
    } else {
        return false;
    }
    return true;
}

// In a script, seconds are turned into a number of frames that run as fast as they can. In
// interactive mode they are wall time, paced at the app's frame rate. Both end early on a signal
// or a quit.
void Host::Wait(double seconds) {
    if (_mode == Mode::Script) {
        // Frame by frame, as Engine::RunFor runs them, looking for a signal between frames.
        const std::int64_t frames = engine::Engine::FramesIn(seconds);
        for (std::int64_t i = 0; i < frames && !StopSignal() && !engine::Engine::HasQuit(); ++i) Frame();
        return;
    }
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until && !StopSignal() && !engine::AppEnvironment::IsQuitRequested()) {
        // The start is taken before the step, so the step's own time counts towards the frame. At
        // 60 frames a second a step of 5 ms sleeps about 11.7 ms more, and one longer than the
        // frame does not sleep.
        auto start = std::chrono::steady_clock::now();
        engine::Engine::Step();
        std::this_thread::sleep_until(start + FrameLength());
    }
}

// Tells the engine how long the app was away, then runs one frame before reporting the return. A
// script does not spend the seconds in real time; interactive mode does.
void Host::Background(double seconds) {
    _transcript.Line("app", "to the background for " + engine::Text::Trim(std::to_string(seconds)) + " s");
    engine::Engine::Background(seconds);
    if (_mode == Mode::Interactive) {
        // No frames meanwhile, but a frame's length at most between looks for a signal.
        auto until = std::chrono::steady_clock::now() +
                     std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
        // Sleeping to the nearer of the two times keeps the last nap from running past the end.
        while (!StopSignal() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_until(std::min(until, std::chrono::steady_clock::now() + FrameLength()));
    }
    Frame();
    _transcript.Line("app", "back in the foreground");
}

// Asked anew for each frame, so a target the app changes while running takes effect at the next
// one. A rate of 30 gives about 33.3 ms.
std::chrono::steady_clock::duration Host::FrameLength() {
    // The app's own target once it set one; the host's setting until then.
    int rate = engine::AppEnvironment::TargetFrameRate() > 0 ? engine::AppEnvironment::TargetFrameRate()
                                                              : static_cast<int>(engine::Settings::GetNumber("frameRate", 60));
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(1.0 / rate));
}

// Runs one command line and answers whether it succeeded. Blank lines and lines starting with #
// count as success, so scripts can carry comments. Each failure is reported through fail, which
// writes the reason and gives the false to return.
bool Host::Execute(const std::string& line) {
    auto [cmd, rest] = SplitFirst(line);
    if (cmd.empty() || cmd[0] == '#') return true;
    auto fail = [&](const std::string& why) {
        _transcript.Line("command", engine::InputEcho::Of(cmd) + ": " + why);
        return false;
    };
    engine::ui::UIDriver driver;
    // The work of a command between frames (a tap runs the input phase) is watched as a frame is.
    struct Watched {
        // The destructor ends the watch on every way out, including the many early returns of fail
        // below.
        HostWatchdog& dog;
        ~Watched() { dog.End(); }
    } watched{_watchdog};
    _watchdog.Begin(engine::Time::FrameCount(), "a command between frames");
    if (cmd == "help") {
        Help();
    } else if (cmd == "quit") {
        Quit();
    } else if (cmd == "screen") {
        std::string dump = driver.Dump();
        _transcript.Line("screen", dump.empty() ? "nothing shows" : "what shows now");
        for (const auto& item : engine::Text::Split(dump, '\n'))
            if (!item.empty()) _transcript.Plain("  " + item);
    } else if (cmd == "capture") {
        if (rest.empty()) return fail("needs a file to write");
        // Steps frames of its own, so a capture also moves the app on by up to kCaptureFrames
        // frames.
        auto outcome = Capture(rest);
        if (!outcome.Succeeded()) return fail(outcome.error);
        _transcript.Line("capture", engine::InputEcho::Of(rest) + " (" + std::to_string(outcome.width) + "x" +
                                        std::to_string(outcome.height) + ")");
    } else if (cmd == "tap") {
        if (rest.empty()) return fail("needs a path or a text");
        // The argument is tried as a path first. Only a message containing "no object", compared
        // in lower case, leads to the search by text; another failure of the path is reported as
        // it stands.
        auto r = driver.Click(rest);
        // Not a path: the control that shows this text.
        if (!r && engine::Text::Contains(engine::Text::ToLowerInvariant(r.message), "no object")) r = driver.ClickText(rest);
        if (!r) return fail(r.message);
        _transcript.Line("tap", rest);
    } else if (cmd == "type") {
        auto [path, text] = SplitFirst(rest);
        if (path.empty()) return fail("needs a path and a text");
        auto r = driver.Type(path, text);
        if (!r) return fail(r.message);
        _transcript.Line("type", path + " \"" + text + "\"");
    } else if (cmd == "submit") {
        if (rest.empty()) return fail("needs a path");
        auto r = driver.Submit(rest);
        if (!r) return fail(r.message);
        _transcript.Line("submit", rest);
    } else if (cmd == "wait" || cmd == "background") {
        // Both commands share the parser, so a bad or negative number fails before the app is
        // stepped or sent away.
        double s = 0;
        if (auto why = ParseSeconds(rest, s); !why.empty()) return fail(why);
        if (cmd == "wait") Wait(s);
        else Background(s);
    } else if (cmd == "offline" || cmd == "online") {
        if (!rest.empty()) return fail("takes no argument");
        engine::Reachability::Set(cmd == "offline" ? engine::Connectivity::Offline
                                                   : engine::Connectivity::LocalNetwork);
        _transcript.Line("network", cmd);
    } else if (std::string why; ExecuteDeviceCommand(cmd, rest, why)) {
        // Reaching this line means the command was known. An unknown one makes the condition false
        // and falls to the branches below.
        if (!why.empty()) return fail(why);
    } else if (cmd == "log") {
        // The levels rise with severity; 100 for "off" lies far above the 2 of "error".
        static const std::pair<const char*, int> levels[] = {{"info", 0}, {"warning", 1}, {"error", 2}, {"off", 100}};
        for (auto [name, level] : levels)
            if (rest == name) {
                _transcript.SetLogLevel(level);
                return true;
            }
        return fail("takes info, warning, error or off, not \"" + engine::InputEcho::Of(rest) + "\"");
    } else {
        return fail("unknown command (try help)");
    }
    return true;
}

engine::CaptureOutcome Host::Capture(const std::string& file) {
    // The capture only starts here; the frames that finish it have to be run by the loop below,
    // since nothing else steps the engine during a command.
    auto task = engine::ScreenSnapshot::CaptureToFile(file);
    // The file is written at the end of this frame and the task completes in the next one.
    for (int i = 0; i < kCaptureFrames && !task.IsCompleted() && !engine::Engine::HasQuit(); ++i) Frame();
    if (task.IsCompleted()) return task.Result();
    engine::CaptureOutcome unfinished;
    unfinished.error = "the app quit before the picture was written";
    return unfinished;
}

// May be called more than once: the quit command, the app's own request and End all come here. The
// flag lets only the first call quit the engine and write the line.
void Host::Quit() {
    if (_quit) return;
    _quit = true;
    engine::Engine::Quit();
    _transcript.Line("app", "quit");
}

// Script mode reads a line only after the previous command has finished. A failed command does not
// stop the script; it is remembered and turns the exit status into 1. The app's own request to
// quit is looked at after each line.
int Host::Run(std::istream& in) {
    if (_mode == Mode::Interactive) return RunInteractive(in);
    std::string line;
    while (!_quit && !StopSignal() && std::getline(in, line)) {
        if (!Execute(line)) _failed = true;
        if (engine::AppEnvironment::IsQuitRequested()) Quit();
    }
    return End(_failed ? 1 : 0);
}

// The common exit of both modes. SIGINT (2) gives status 130 and SIGTERM (15) gives 143, replacing
// the status passed in. A signal that arrives after the app has quit changes nothing.
int Host::End(int status) {
    if (int signal = StopSignal(); signal != 0 && !_quit) {
        _transcript.Line("app", std::string("stopped by ") + SignalName(signal));
        status = 128 + signal;  // as a shell reports a program a signal ended
    }
    Quit();
    return status;
}

// Keeps the app stepping at its frame rate and takes at most one typed command between two frames.
// A failed command is only reported: the result of Execute is not used, and the status is 0 unless
// a signal ended the run.
int Host::RunInteractive(std::istream& in) {
    _transcript.Plain("ringlet: the app is running; type help for commands");
    std::mutex mutex;
    std::deque<std::string> lines;
    std::atomic<bool> eof{false};
    std::thread reader([&] {
        std::string line;
        while (std::getline(in, line)) {
            std::lock_guard lock(mutex);
            lines.push_back(line);
        }
        eof = true;
    });
    reader.detach();  // a blocked read cannot be interrupted; the process ends after quit
    while (!_quit && !StopSignal()) {
        std::string next;
        bool have = false;
        {
            // The lock is held just long enough to take one line. The command runs after it is
            // released, so a long wait does not keep the reader from queueing more input.
            std::lock_guard lock(mutex);
            if (!lines.empty()) {
                next = lines.front();
                lines.pop_front();
                have = true;
            }
        }
        if (have) Execute(next);
        else if (eof) break;
        if (_quit) break;
        if (engine::AppEnvironment::IsQuitRequested()) break;
        auto start = std::chrono::steady_clock::now();
        engine::Engine::Step();
        std::this_thread::sleep_until(start + FrameLength());
    }
    return End(0);
}
