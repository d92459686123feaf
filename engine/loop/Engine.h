#pragma once
#include <cstdint>
#include <functional>

namespace engine {

// The frame loop. Step (and StepBy) runs one frame's phases in order:
//  1. clock and time values
//  2. queued app notices (pause, focus), the main-thread queue, FramePhase::Queue
//  3. fixed steps (none while the time scale is 0)
//  4. FramePhase::Input
//  5. start hooks not yet run, update hooks, FramePhase::Managed
//  6. timed routines, delayed calls by name, task continuations, FramePhase::Routines
//  7. FramePhase::Tweens
//  8. late updates, FramePhase::Media
//  9. FramePhase::Scenes
// 10. end-of-frame waits, FramePhase::EndOfFrame
// 11. delayed and pending destroys
class Engine {
public:
    // Starts the engine on the current clock and thread: time values reset, the main-thread
    // queue bound here, the start-up hooks run once.
    static void Boot();
    // The frame length that tests and fast-forward step by: 1/60 s as the frame's float delta
    // holds it, so that real time (summed from the clock) and game time (summed from the float
    // deltas) stay together and a whole second of frames never falls short of one second.
    static constexpr double FrameSeconds = 1.0f / 60.0f;

    // One frame at the clock's own pace: it measures the time since the previous frame.
    static void Step();
    // Moves a manual clock (tests, fast-forward) `dt` seconds forward, then runs one frame.
    // A clock that follows real time cannot be moved: std::logic_error, and no frame runs.
    static void StepBy(double dt);
    // Frames of `dt` by StepBy until `seconds` have passed.
    static void RunFor(double seconds, double dt = FrameSeconds);
    // The frames of dt that RunFor runs for `seconds`: none for zero, a negative or not a number;
    // a count past a 64-bit counter is refused (std::invalid_argument).
    static std::int64_t FramesIn(double seconds, double dt = FrameSeconds);
    // Frames of `dt` by StepBy until pred() holds (checked before each frame) or maxFrames ran;
    // answers pred().
    static bool RunUntil(const std::function<bool()>& pred, int maxFrames = 100000, double dt = FrameSeconds);

    // App notices, delivered at the start of the next frame.
    static void QueuePause(bool paused);
    static void QueueFocus(bool focused);
    // The app goes to the background for `seconds` of real time: focus false and pause true
    // now, no frames meanwhile (a manual clock moves on; the real one is simply not stepped),
    // then pause false and focus true at the next frame.
    static void Background(double seconds);
    static bool IsPaused();

    // Quit: the quit notice reaches every live component, then everything is torn down.
    static void Quit();
    static bool HasQuit();

    // Start-up hooks run once in Boot, before the first scene loads, in the order they were added:
    // the engine's own (added when its libraries load) put back what a reset dropped (frame hooks,
    // the message channel's receiver), the app's may instantiate packed templates. A host
    // therefore loads the app's documents and installs its services before it boots the engine.
    static void AddStartupHook(std::function<void()> hook);

    static void Reset();
};

}  // namespace engine
