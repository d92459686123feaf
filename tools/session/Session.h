#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace session {

// What one session runs.
struct SessionOptions {
    std::string host;              // the host program
    std::uint64_t seed = 1;
    double appSeconds = 3600;      // app time to cover in frames at the host's fast-forward step
    std::filesystem::path folder;  // the session's data folder, scripts and transcripts go here
    std::string chatUrl;           // the chat backend the host talks to
    double hangSeconds = 5;        // a frame longer than this (wall time) is a hang
    // The steps between two kills of the host at a random moment (a restart follows each).
    int killEveryLeast = 30, killEveryMost = 80;
    // Called now and then with a line on how far the session is.
    std::function<void(const std::string&)> progress;
};

// How a session ended, and its figures.
struct SessionResult {
    bool ok = true;
    std::string failure;  // what failed, at which step, with the seed; empty when ok
    int steps = 0;
    double appSeconds = 0;     // in frames
    double jumpedSeconds = 0;  // in the background, the clock moving on without frames
    double wallSeconds = 0;
    long peakKilobytes = 0;  // the most resident memory of any host run
    int hostRuns = 0;
    int kills = 0;
    std::int64_t peakObjects = 0;
    int peakRoutines = 0;
};

// Uses the whole app from a seed, through the host's own script commands: it reads the screen's
// tappable targets and taps one, types into a focused field now and then, and mixes in the
// phone's events (background and foreground, offline and online, the camera permission, ads
// failing or filling, the chat backend slow or down, jumps of minutes and days). At every step it
// checks that the host runs on (no crash, no sanitizer report, no hang), that no exception was
// stopped at an engine boundary, and that live scene objects and routines stay bounded. Now and
// then it kills the host at a random moment, checks that every data file parses and that the
// user's progress is no older than at the last pause, and starts the host again. Each host run's
// commands are kept as a host script (run-N.script), so any run replays.
class Session {
public:
    static SessionResult Run(const SessionOptions& options);
};

}  // namespace session
