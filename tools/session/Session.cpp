/*
 * Drives a host program through random but seeded use and stops at the first failure it detects.
 * The loop in Go chooses between a normal step, a quit and a kill, which talk to the host through
 * one HostLink that StartHost replaces at a restart. A step sends its commands in exchanges that
 * end with a stats line, whose counts are held against peaks from the first steps. The data folder
 * is checked after a pause and after a host ends without a failure, against a snapshot that
 * outlives restarts. Fail alone clears the shared _r.ok, and callers look at it before they go on.
 */
#include "tools/session/Session.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "tools/session/HostLink.h"
#include "tools/session/ScreenTargets.h"
#include "tools/session/UserProgress.h"

namespace session {

namespace {

using Clock = std::chrono::steady_clock;

// The line every exchange ends with: the host's counts after the commands before it.
constexpr const char* kStatsMarker = "] stats: objects=";
// The most one exchange may take: five minutes of app time in a sanitizer build and then some.
// The host's own watchdog reports a hung frame long before this.
constexpr auto kReplyWithin = std::chrono::seconds(300);
// The steps whose peaks set the bounds of live objects and routines for the rest of the run.
constexpr int kWarmUpSteps = 40;
// The sanitizers' reports end the host with these, so they are told from a command that failed.
constexpr int kAddressSanitizerStatus = 86;
constexpr int kUndefinedSanitizerStatus = 87;

// What a person types: short questions, nothing, a long line, accents and signs a query must
// carry, and text that looks like markup or a path.
const char* const kTexts[] = {"hello",         "how are you today", "?",          "ok",
                              "tell me a story about the sea and the moon and the stars tonight please",
                              "caf\xc3\xa9 na\xc3\xafve",         "50% & more = ?", "a/b\\c", "<b>bold</b>",
                              "  spaced  "};

// -1 means the count was not in the reply, which keeps it apart from a real 0.
struct Stats {
    std::int64_t objects = -1, exceptions = -1;
    int routines = -1, tasks = -1, tweens = -1;
};

std::optional<Stats> ReadStats(const std::string& reply) {
    // The last marker counts, so an earlier stats line in the same reply is passed over.
    auto at = reply.rfind(kStatsMarker);
    if (at == std::string::npos) return std::nullopt;
    // Starts the text at "objects=" itself, so the first count is read like the others: the marker
    // has 17 characters and "objects=" 8, which leaves 9 to skip.
    std::istringstream in(reply.substr(at + std::string(kStatsMarker).size() - std::string("objects=").size()));
    Stats s;
    std::string word;
    while (in >> word) {
        auto eq = word.find('=');
        if (eq == std::string::npos) break;
        const std::string key = word.substr(0, eq);
        const long long value = std::atoll(word.c_str() + eq + 1);
        if (key == "objects") s.objects = value;
        else if (key == "routines") s.routines = static_cast<int>(value);
        else if (key == "tasks") s.tasks = static_cast<int>(value);
        else if (key == "tweens") s.tweens = static_cast<int>(value);
        else if (key == "exceptions") s.exceptions = value;
        // The exceptions count ends the parse, so whatever the host printed after it is not taken
        // for counts.
        if (key == "exceptions") break;
    }
    if (s.objects < 0 || s.exceptions < 0) return std::nullopt;
    return s;
}

// The form in which durations go into commands and messages: two decimals below 10, whole seconds
// from there on, so 7.256 gives "7.26" and 42.4 gives "42".
std::string Seconds(double s) {
    std::ostringstream text;
    text.precision(s < 10 ? 2 : 0);
    text << std::fixed << s;
    return text.str();
}

// Keeps the end of a long text, since the latest output is what stands nearest to a failure.
std::string Tail(const std::string& text, std::size_t most = 3000) {
    return text.size() <= most ? text : "..." + text.substr(text.size() - most);
}

// Appends to an inherited sanitizer setting, so the user's own options stay.
std::string SanitizerOptions(const char* name, const char* mine) {
    // With "a=1" inherited and "exitcode=86" as ours, the result is NAME=a=1:exitcode=86. Ours
    // comes last because the sanitizers let a later setting override an earlier one.
    const char* own = std::getenv(name);
    return std::string(name) + "=" + (own && *own ? std::string(own) + ":" : std::string()) + mine;
}

// One seeded run from the first start to the last quit. It keeps a reference to the options, so
// they must outlive it.
class SessionRun {
public:
    explicit SessionRun(const SessionOptions& options) : _o(options), _rng(options.seed) {}

    SessionResult Go() {
        const auto started = Clock::now();
        // Creates the session folder on the way, which the settings file on the next line needs.
        std::filesystem::create_directories(DataFolder());
        std::ofstream(_o.folder / "settings.json") << "{}\n";
        if (StartHost()) {
            while (_r.ok && _r.appSeconds < _o.appSeconds) {
                ++_r.steps;
                // Kills and quits count as steps but add nothing to appSeconds, so only normal
                // steps bring the loop to its end. StartHost draws a new countdown, so a quit also
                // puts off the next kill.
                if (--_stepsToKill <= 0) KillAndRestart();
                else if (Pick(100) < 2) QuitAndRestart();
                else Step();
                if (_o.progress && _r.steps % 25 == 0) _o.progress(Progress(started));
            }
            // A good run ends with a quit and a last data check; after a failure Fail has already
            // killed the host.
            if (_r.ok) EndHost(/*kill=*/false);
        }
        _r.wallSeconds = std::chrono::duration<double>(Clock::now() - started).count();
        return _r;
    }

private:
    std::filesystem::path DataFolder() const { return _o.folder / "data"; }

    // Plain arithmetic on the generator, whose output the C++ standard fixes, so a seed draws the
    // same numbers with any standard library. For n = 0 it answers 0 without a draw.
    std::uint64_t Pick(std::uint64_t n) { return n == 0 ? 0 : _rng() % n; }
    double Between(double least, double most) {
        // Shifting by 11 leaves 53 bits, as many as a double holds exactly; dividing by 2^53 gives
        // a fraction from 0 up to but not including 1.
        return least + (most - least) * static_cast<double>(_rng() >> 11) * (1.0 / 9007199254740992.0);
    }

    std::string Progress(Clock::time_point started) const {
        return "seed " + std::to_string(_o.seed) + ": step " + std::to_string(_r.steps) + ", app " +
               Seconds(_r.appSeconds / 3600) + " h, jumped " + Seconds(_r.jumpedSeconds / 86400) + " d, wall " +
               Seconds(std::chrono::duration<double>(Clock::now() - started).count()) + " s";
    }

    // Only the first failure is kept, as later ones may just follow from it. The host is killed
    // and waited for here so that its peak memory still reaches the result; callers may have
    // waited for it already.
    void Fail(const std::string& what) {
        if (!_r.ok) return;
        _r.ok = false;
        if (_link) {
            _link->Kill();
            _r.peakKilobytes = std::max(_r.peakKilobytes, _link->Wait().peakKilobytes);
        }
        _r.failure = "seed " + std::to_string(_o.seed) + ", step " + std::to_string(_r.steps) + " (host run " +
                     std::to_string(_r.hostRuns) + "): " + what;
        if (_link) _r.failure += "\n  replay: the scripts run-1.script to run-" + std::to_string(_r.hostRuns) +
                                 ".script in " + _o.folder.string() + ", in order, on a fresh data folder";
    }

    // The run number names this host's files, while the data folder stays the same, so a new host
    // finds what the last one left.
    bool StartHost() {
        ++_r.hostRuns;
        std::vector<std::string> args = {_o.host,  "--settings", (_o.folder / "settings.json").string(),
                                         "--set",  "dataFolder=" + DataFolder().string(),
                                         "--set",  "chat/url=" + _o.chatUrl};
        std::vector<std::string> env = {
            "RINGLET_ATTRIBUTION_KEY=development",
            SanitizerOptions("ASAN_OPTIONS", ("exitcode=" + std::to_string(kAddressSanitizerStatus)).c_str()),
            SanitizerOptions("UBSAN_OPTIONS", ("exitcode=" + std::to_string(kUndefinedSanitizerStatus)).c_str())};
        _link = std::make_unique<HostLink>(args, env, _o.folder / ("run-" + std::to_string(_r.hostRuns)));
        if (!_link->Started()) {
            Fail("the host program " + _o.host + " cannot be started");
            return false;
        }
        // Both ends are included: 30 and 80 give 30 + Pick(51), so 30 to 80, and a draw of 30
        // makes the 30th step from here the kill. If most is below least, the max leaves Pick(1),
        // which is 0, and the countdown is exactly least.
        _stepsToKill = static_cast<int>(_o.killEveryLeast + Pick(static_cast<std::uint64_t>(
                                                                std::max(1, _o.killEveryMost - _o.killEveryLeast + 1))));
        // The watchdog is set before other commands, so a hang in later ones ends the host. The
        // stats reply also shows that the host came up.
        return Exchange({"watchdog " + Seconds(_o.hangSeconds)}).has_value();
    }

    // Sends the commands and the closing stats; answers the host's reply, or none after a
    // failure. Every reply's counts are checked.
    std::optional<std::string> Exchange(const std::vector<std::string>& commands) {
        for (const auto& c : commands) _link->Send(c);
        _link->Send("stats");
        std::string reply;
        if (!_link->ReadUntil(kStatsMarker, kReplyWithin, reply)) {
            // The caller gets no reply even if the app quit by itself and HostEnded started it
            // again; _r.ok is still true then, and the step just gives up its remaining work.
            HostEnded(reply);
            return std::nullopt;
        }
        CheckStats(reply);
        if (!_r.ok) return std::nullopt;
        return reply;
    }

    void CheckStats(const std::string& reply) {
        auto stats = ReadStats(reply);
        if (!stats) return Fail("the host's counts cannot be read: " + Tail(reply, 400));
        if (stats->exceptions > 0) {
            auto at = reply.find("latest stopped exception: ");
            // Quotes the one line about the latest exception; without a line end, the rest of the
            // reply is taken.
            return Fail(std::to_string(stats->exceptions) + " exception(s) stopped at the engine's boundary; " +
                        (at == std::string::npos ? std::string() : reply.substr(at, reply.find('\n', at) - at)));
        }
        // Peaks are raised before the bounds are tested, so the result also shows the count that
        // broke a bound.
        _r.peakObjects = std::max(_r.peakObjects, stats->objects);
        _r.peakRoutines = std::max(_r.peakRoutines, stats->routines);
        if (_r.steps <= kWarmUpSteps) {
            _warm.objects = std::max(_warm.objects, stats->objects);
            _warm.routines = std::max(_warm.routines, stats->routines);
            _warm.tasks = std::max(_warm.tasks, stats->tasks);
            _warm.tweens = std::max(_warm.tweens, stats->tweens);
            return;
        }
        // Screens come and go, so counts move; a leak makes them grow past anything seen while
        // every screen was new.
        auto over = [](long long now, long long warm, long long slack) { return now > 3 * warm + slack; };
        // With a warm-up peak of 1000 objects, 3 * 1000 + 500 = 3500 still passes and 3501 fails.
        // The slack keeps small peaks usable: with no task waits in the warm-up, up to 100 are
        // accepted later.
        if (over(stats->objects, _warm.objects, 500))
            return Fail("live scene objects grew to " + std::to_string(stats->objects) + " (at most " +
                        std::to_string(_warm.objects) + " in the first steps)");
        if (over(stats->routines, _warm.routines, 100) || over(stats->tasks, _warm.tasks, 100) ||
            over(stats->tweens, _warm.tweens, 200))
            return Fail("running work grew: " + std::to_string(stats->routines) + " routines, " +
                        std::to_string(stats->tasks) + " task waits, " + std::to_string(stats->tweens) +
                        " tweens (at most " + std::to_string(_warm.routines) + ", " + std::to_string(_warm.tasks) +
                        " and " + std::to_string(_warm.tweens) + " in the first steps)");
    }

    // The host stopped answering: it ended, or it hangs without its watchdog noticing.
    void HostEnded(const std::string& lastReply) {
        // Output still open means the time ran out. The host must be killed before the wait, which
        // might otherwise last as long as the hang.
        if (!_link->OutputEnded()) {
            _link->Kill();
            _link->Wait();
            return Fail("hang: no answer within " + std::to_string(kReplyWithin.count()) + " s of wall time: " +
                        Tail(lastReply, 600));
        }
        auto exit = _link->Wait();
        _r.peakKilobytes = std::max(_r.peakKilobytes, exit.peakKilobytes);
        std::string why = Ending(exit);
        // Both are needed: an ending that is no failure in itself, and the app's own line that it
        // quit.
        if (why.empty() && lastReply.find("] app: quit") != std::string::npos) {
            // The app quit by itself (a person closed it): its data is checked and it starts again.
            CheckData("after the app quit");
            if (_r.ok) StartHost();
            return;
        }
        if (why.empty()) why = "the host ended unasked (status " + std::to_string(exit.status) + "): " + Tail(lastReply, 600);
        Fail(why);
    }

    // Why the host's end is a failure; empty when it is not one.
    std::string Ending(const HostLink::Exit& exit) {
        // The order decides the message: a watchdog hang comes first, then a sanitizer report, so
        // that a report ending in a signal is not called a plain crash. The text is searched as
        // well as the status because the undefined behaviour sanitizer can report and let the
        // program run on. Statuses 0 and 1 both pass.
        const std::string errors = _link->ErrorOutput();
        const bool sanitizer = errors.find("Sanitizer") != std::string::npos || errors.find("runtime error:") != std::string::npos;
        if (exit.exited && exit.status == 124) return "hang: " + Tail(errors, 600);
        if (sanitizer || (exit.exited && (exit.status == kAddressSanitizerStatus || exit.status == kUndefinedSanitizerStatus)))
            return "sanitizer report:\n" + Tail(errors);
        if (!exit.exited) return "the host crashed (signal " + std::to_string(exit.signal) + "):\n" + Tail(errors);
        if (exit.status != 0 && exit.status != 1)
            return "the host ended with status " + std::to_string(exit.status) + ":\n" + Tail(errors);
        return {};
    }

    void CheckData(const std::string& when) {
        // Goes through the folder's JSON files before the progress is read, and returns at the
        // first bad one.
        for (const auto& bad : UserProgress::UnreadableFiles(DataFolder())) return Fail("a data file does not parse " + when + ": " + bad);
        std::vector<std::string> problems;
        UserProgress now = UserProgress::Read(DataFolder(), problems);
        if (!problems.empty()) return Fail("the data cannot be read " + when + ": " + problems.front());
        // Until the first pause _lastPause is empty, so nothing can count as lost.
        auto lost = now.LossesSince(_lastPause);
        if (!lost.empty()) return Fail("progress older than at the last pause " + when + ": " + lost.front());
    }

    // At a pause the app writes its record: the data then holds at least what it held at the
    // pause before, across restarts too.
    void TakePauseSnapshot() {
        // The check comes before the snapshot is replaced, so the baseline moves on only when
        // nothing of the old one was lost.
        CheckData("at a pause");
        if (!_r.ok) return;
        std::vector<std::string> problems;
        _lastPause = UserProgress::Read(DataFolder(), problems);
    }

    void EndHost(bool kill) {
        if (kill) {
            _link->Kill();
        } else {
            _link->Send("quit");
        }
        // The data is read only after the host has ended, when it can no longer be writing to it.
        auto exit = _link->Wait();
        _r.peakKilobytes = std::max(_r.peakKilobytes, exit.peakKilobytes);
        // Death by SIGKILL is what a kill asks for. Any other ending means the host was gone
        // before the signal reached it, so it is judged like an unasked one.
        if (!kill || exit.signal != SIGKILL) {
            if (auto why = Ending(exit); !why.empty()) return Fail(why);
        }
        // After a kill the snapshot stays as it was, since progress made after the last pause may
        // not have been written.
        CheckData(kill ? "after a kill" : "after the quit");
        if (!kill && _r.ok) TakePauseSnapshot();  // a quit writes the record as a pause does
    }

    void KillAndRestart() {
        ++_r.kills;
        // In the middle of app time passing, wherever the frames are then.
        const double seconds = Between(5, 60);
        // Sent without stats and without reading a reply, so the kill can land while the host
        // works on it. This time is not added to appSeconds.
        _link->Send("wait " + Seconds(seconds));
        // Up to 20 ms of wall time. Where the kill lands depends on the machine's speed too, not
        // on the seed alone.
        std::this_thread::sleep_for(std::chrono::microseconds(Pick(20000)));
        EndHost(/*kill=*/true);
        if (_r.ok) StartHost();
    }

    void QuitAndRestart() {
        EndHost(/*kill=*/false);
        if (_r.ok) StartHost();
    }

    void Step() {
        auto reply = Exchange({"screen"});
        if (!reply) return;
        ScreenTargets screen = ScreenTargets::Read(*reply);
        std::vector<std::string> commands;
        const auto roll = Pick(100);
        // The path and the text of a type command are parted by a space, so a path with a space in
        // it is passed over. With a usable focused field, 30 in 100 steps type, 52 tap and 18
        // bring a phone event; otherwise 82 tap.
        if (!screen.focusedInput.empty() && screen.focusedInput.find(' ') == std::string::npos && roll < 30) {
            commands.push_back("type " + screen.focusedInput + " " + kTexts[Pick(std::size(kTexts))]);
            if (Pick(100) < 60) commands.push_back("submit " + screen.focusedInput);
        } else if (roll < 82) {
            // With no targets the step only waits, which still lets app time pass.
            if (!screen.targets.empty()) commands.push_back("tap " + screen.targets[Pick(screen.targets.size())].path);
        } else {
            PhoneEvent(commands);
        }
        // Looked up before the wait is added, because the background command is last only until
        // then.
        const bool paused = !commands.empty() && commands.back().rfind("background ", 0) == 0;
        const auto w = Pick(100);
        // 70 in 100 waits are short, 26 last up to a minute and 4 up to five minutes.
        const double wait = w < 70 ? Between(0.5, 8) : w < 96 ? Between(10, 60) : Between(60, 300);
        commands.push_back("wait " + Seconds(wait));
        // Adds the rounded time that was sent, not the draw: for 42.4 the host waits 42 and 42 is
        // counted.
        _r.appSeconds += std::stod(Seconds(wait));
        if (!Exchange(commands)) return;
        // Only after the exchange was answered, when the host has been through the background
        // command.
        if (paused) TakePauseSnapshot();
    }

    void PhoneEvent(std::vector<std::string>& commands) {
        // Going to the background has two of the six numbers, a third of the events, because the
        // progress checks hang on pauses.
        switch (Pick(6)) {
            case 0:
            case 1: {
                const auto kind = Pick(100);
                // 40 in 100 last up to a minute, 35 up to half an hour, and 25 one to three days.
                // They go to jumpedSeconds, so they don't shorten the run.
                const double seconds = kind < 40 ? Between(1, 60) : kind < 75 ? Between(60, 1800) : Between(86400, 3 * 86400);
                commands.push_back("background " + Seconds(seconds));
                _r.jumpedSeconds += std::stod(Seconds(seconds));
                return;
            }
            case 2:
                _offline = !_offline;
                commands.push_back(_offline ? "offline" : "online");
                return;
            case 3: commands.push_back(Pick(2) ? "camera granted" : "camera refused"); return;
            // Pick(3) is 0 one time in three, so ads fill twice as often as they fail.
            case 4: commands.push_back(Pick(3) ? "ads fill" : "ads fail"); return;
            default: {
                const auto kind = Pick(3);
                commands.push_back(kind == 0 ? "chat up" : kind == 1 ? "chat down" : "chat slow " + Seconds(Between(1, 45)));
                return;
            }
        }
    }

    const SessionOptions& _o;
    std::mt19937_64 _rng;
    SessionResult _r;
    std::unique_ptr<HostLink> _link;
    // Belongs to the run, not to a host, so progress is compared across kills and quits.
    UserProgress _lastPause;
    // Zeros instead of the -1 for unread counts, so the bounds start from a real count.
    Stats _warm{0, 0, 0, 0, 0};
    int _stepsToKill = 0;
    bool _offline = false;
};

}  // namespace

// A new SessionRun for each call, so no state passes from one session to the next.
SessionResult Session::Run(const SessionOptions& options) { return SessionRun(options).Go(); }

}  // namespace session
