/*
 * Runs frames over one static state record. StepBy, RunFor and RunUntil come down to Step, which
 * measures the clock against the previous reading, fills the time values and calls the phases in a
 * fixed order. Pause and focus notices wait in the state until a Step or Background delivers them.
 * Quit sets a flag at which Step and the loops stop, and Reset clears it.
 */
#include "engine/loop/Engine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/loop/FrameHooks.h"
#include "engine/loop/Scheduler.h"
#include "engine/object/World.h"

namespace engine {
namespace {

// One list for both kinds keeps them in the order queued; value means paused when isPause is set,
// focused otherwise.
struct Notice {
    bool isPause;
    bool value;
};

struct EngineState {
    double lastMonotonic = 0;
    double fixedAccumulator = 0;
    bool booted = false;
    bool quit = false;
    bool paused = false;
    std::vector<Notice> notices;
};

EngineState& S() {
    static EngineState s;
    return s;
}

// Kept outside EngineState, so Reset leaves the hooks in place and the next Boot runs them again.
std::vector<std::function<void()>>& StartupHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

void DeliverNotices() {
    // Taken out first: a notice queued by a handler waits for the next delivery instead of growing
    // the list being walked.
    auto notices = std::move(S().notices);
    S().notices.clear();
    for (auto& n : notices) {
        if (n.isPause) {
            S().paused = n.value;
            World::Get().SendPause(n.value);
        } else {
            World::Get().SendFocus(n.value);
        }
    }
}

}  // namespace

void Engine::Boot() {
    Time::Reset();
    S().lastMonotonic = Clock::Get().Monotonic();
    S().booted = true;
    MainThread::BindToCurrentThread();
    for (auto& hook : StartupHooks()) World::Guard(nullptr, "start-up hook", hook);
}

void Engine::StepBy(double dt) {
    if (!Clock::Get().Advance(dt))
        throw std::logic_error("Engine::StepBy needs a manual clock; this clock follows real time");
    Step();
}

void Engine::Step() {
    if (S().quit) return;
    // Boot takes the current reading as the last one, so a first frame that boots counts none of
    // the time before it.
    if (!S().booted) Boot();

    // 1. Clock and time values.
    double now = Clock::Get().Monotonic();
    double real = std::max(0.0, now - S().lastMonotonic);
    S().lastMonotonic = now;
    auto& t = Time::S();
    t.frameCount++;
    t.realDelta = static_cast<float>(real);
    t.realTime += real;
    // Only game time is capped: with maxDelta 0.1 and scale 0.5, a frame of 2 s adds 2 to real
    // time and 0.05 to game time.
    float capped = std::min(static_cast<float>(real), t.maxDelta);
    t.gameDelta = capped * t.scale;
    t.gameTime += t.gameDelta;

    // 2. App notices, then the main-thread queue.
    DeliverNotices();
    MainThread::Drain();
    FrameHooks::Run(FramePhase::Queue);

    // 3. Fixed steps, none while the time scale is 0.
    if (t.scale > 0 && t.fixedStep > 0) {
        S().fixedAccumulator += t.gameDelta;
        int steps = 0;
        // The rest carries over: a delta of 0.05 with a step of 0.02 runs two steps and keeps
        // 0.01. After 50 steps the frame goes on, and the backlog waits for later frames.
        while (S().fixedAccumulator >= t.fixedStep && steps++ < 50) {
            S().fixedAccumulator -= t.fixedStep;
            World::Get().RunFixedSteps();
        }
    }

    // 4. Input.
    FrameHooks::Run(FramePhase::Input);

    // 5. Starts, updates, managed updates.
    World::Get().RunStarts();
    World::Get().RunUpdates();
    FrameHooks::Run(FramePhase::Managed);

    // 6. Routines, delayed calls, task continuations.
    Scheduler::Get().RunRoutines();
    FrameHooks::Run(FramePhase::Routines);

    // 7. Tweens.
    FrameHooks::Run(FramePhase::Tweens);

    // 8. Late updates, media.
    World::Get().RunLateUpdates();
    FrameHooks::Run(FramePhase::Media);

    // 9. Scene operations.
    FrameHooks::Run(FramePhase::Scenes);

    // 10. End of frame.
    Scheduler::Get().RunEndOfFrame();
    FrameHooks::Run(FramePhase::EndOfFrame);

    // 11. Destroys.
    World::Get().AdvanceDelayedDestroys(t.gameDelta);
    World::Get().ProcessDestroys();
    World::Get().ReleaseDestroyed();
}

void Engine::RunFor(double seconds, double dt) {
    if (!(dt > 0)) dt = FrameSeconds;
    for (std::int64_t i = 0, n = FramesIn(seconds, dt); i < n && !S().quit; ++i) StepBy(dt);
}

std::int64_t Engine::FramesIn(double seconds, double dt) {
    if (!(seconds > 0) || !(dt > 0)) return 0;
    // The small slack absorbs rounding in the division: 3.00001 gives 3 frames, not 4, while 3.5
    // still gives 4.
    const double frames = std::ceil(seconds / dt - 1e-4);
    // A frame count past a 64-bit counter could never be run; refuse it rather than overflow.
    if (!(frames < 9.0e18)) throw std::invalid_argument("RunFor: " + std::to_string(seconds) + " s is too long to run");
    return static_cast<std::int64_t>(frames);
}

bool Engine::RunUntil(const std::function<bool()>& pred, int maxFrames, double dt) {
    for (int i = 0; i < maxFrames && !S().quit; ++i) {
        if (pred()) return true;
        StepBy(dt);
    }
    // Asked once more, so what the last frame brought about still counts.
    return pred();
}

void Engine::QueuePause(bool paused) { S().notices.push_back({true, paused}); }
void Engine::QueueFocus(bool focused) { S().notices.push_back({false, focused}); }

void Engine::Background(double seconds) {
    DeliverNotices();
    World::Get().SendFocus(false);
    World::Get().SendPause(true);
    S().paused = true;
    // No Step follows here, so the next frame measures the whole absence as real time, while its
    // game delta stays capped.
    Clock::Get().Advance(seconds);  // a clock that follows real time moves on by itself
    QueuePause(false);
    QueueFocus(true);
}

bool Engine::IsPaused() { return S().paused; }

void Engine::Quit() {
    if (S().quit) return;
    // Set before the world is told, so a Quit called from a quit handler returns at once.
    S().quit = true;
    World::Get().Quit();
}

bool Engine::HasQuit() { return S().quit; }

void Engine::AddStartupHook(std::function<void()> hook) { StartupHooks().push_back(std::move(hook)); }

void Engine::Reset() {
    Scheduler::Reset();
    World::Reset();
    FrameHooks::Reset();
    MainThread::Reset();
    Time::Reset();
    S() = EngineState{};
}

}  // namespace engine
