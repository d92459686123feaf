/*
 * Tests timed routines, async tasks and delayed calls by starting them, mostly on a small script,
 * stepping frames or seconds by hand, and comparing what was recorded. A routine runs to its first
 * wait inside StartRoutine, so start steps appear before a frame has run. Some time checks bracket
 * the deadline, once a little before it and once a little after.
 */
#include "engine/loop/Routine.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scheduler.h"
#include "engine/loop/Task.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Script.h"
#include "engine/testkit/EngineTest.h"

namespace engine {
namespace {

class Runner : public Script {
    RINGLET_TYPE(Runner, Script)
public:
    std::vector<std::string> steps;
    int fired = 0;
    void Fire() { ++fired; }
    void Called() { steps.push_back("call:end"); }

    // Takes the label by value because the coroutine's frame outlives the call, and a reference to
    // a temporary would dangle. The wait arrives as a RoutineWait whichever factory made it, so
    // this covers the full awaiter; Child awaits a PlainWait directly.
    Routine Waits(RoutineWait w, std::string label) {
        steps.push_back(label + ":start");
        co_await std::move(w);
        steps.push_back(label + ":end");
    }
    Routine Child() {
        steps.push_back("child:start");
        co_await NextFrame();
        steps.push_back("child:end");
    }
    Routine Parent() {
        steps.push_back("parent:start");
        co_await Child();
        steps.push_back("parent:end");
    }
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("routine failed");
    }
    Task<int> Compute() {
        co_await Tasks::Delay(0.5);
        // Writes to the component after the delay, so a task that outlives its component depends
        // on that memory still being valid.
        steps.push_back("task:delayed");
        co_return 42;
    }
    Task<> Outer(int& out) { out = co_await Compute(); }
    Task<> Sleeps(double seconds, DelayClock clock, std::string label) {
        co_await Tasks::Delay(seconds, clock);
        steps.push_back(label + ":end");
    }

    // Every kind of timed wait for `seconds`; each one records "<kind>:end" when it is over.
    static constexpr const char* kTimedKinds[] = {"game", "real", "task-game", "task-real", "call"};
    void StartEveryTimedWait(double seconds) {
        StartRoutine(Waits(WaitGameSeconds(seconds), "game"));
        StartRoutine(Waits(WaitRealSeconds(seconds), "real"));
        Sleeps(seconds, DelayClock::GameTime, "task-game").Detach();
        Sleeps(seconds, DelayClock::RealTime, "task-real").Detach();
        CallAfter("Called", seconds);
    }
    // The same, begun in the routines phase of the next frame, where the frame's own pass over
    // the waits is still to come.
    Routine StartEveryTimedWaitInAFrame(double seconds) {
        co_await NextFrame();
        StartEveryTimedWait(seconds);
    }
    std::vector<std::string> TimedWaitsEnded() const {
        // Goes by the order of kTimedKinds, not the order in which the waits ended, so tests need
        // not fix an order within a frame.
        std::vector<std::string> ended;
        for (const char* kind : kTimedKinds)
            if (std::find(steps.begin(), steps.end(), std::string(kind) + ":end") != steps.end()) ended.push_back(kind);
        return ended;
    }
};
// Names given to CallAfter are looked up among these, so a method left out here cannot be called
// by name.
RINGLET_DEFINE_TYPE(Runner, "Tests.Runner") {
    type.Method("Fire", &Runner::Fire);
    type.Method("Called", &Runner::Called);
}

class RoutineTest : public EngineTest {
protected:
    Runner* Make() {
        _go = SceneObject::Create("runner");
        return _go->AddComponent<Runner>();
    }
    Ref<SceneObject> _go;
};

// What runs and what stops while the time scale is 0.
TEST_F(RoutineTest, TimeScaleZeroStopsGameTimeWaitsOnly) {
    struct Case {
        const char* label;
        RoutineWait wait;
        bool endsAtScaleZero;
    };
    auto* r = Make();
    bool flag = false;
    std::vector<Case> cases = {
        {"next", NextFrame(), true},
        {"game", WaitGameSeconds(0.5f), false},
        {"real", WaitRealSeconds(0.5f), true},
        {"until", WaitUntil([&] { return flag; }), true},
        {"eof", WaitFrameEnd(), true},
    };
    Time::SetScale(0);
    for (auto& c : cases) r->StartRoutine(r->Waits(c.wait, c.label));
    // Set after the routines began, so the until wait sees it through its reference at a later
    // test.
    flag = true;
    Run(1.0f);
    for (auto& c : cases) {
        bool ended = std::find(r->steps.begin(), r->steps.end(), std::string(c.label) + ":end") != r->steps.end();
        EXPECT_EQ(ended, c.endsAtScaleZero) << c.label;
    }
    Time::SetScale(1);
    // The frozen second counted nothing towards the game wait, so it still needs its full 0.5 s,
    // which 0.6 s covers.
    Run(0.6f);
    EXPECT_NE(std::find(r->steps.begin(), r->steps.end(), "game:end"), r->steps.end());
}

TEST_F(RoutineTest, ZeroAndNegativeWaitsLastOneFrame) {
    auto* r = Make();
    r->StartRoutine(r->Waits(WaitGameSeconds(0), "zero"));
    r->StartRoutine(r->Waits(WaitGameSeconds(-3), "neg"));
    EXPECT_EQ(r->steps, (std::vector<std::string>{"zero:start", "neg:start"}));
    Frame();
    // Two start steps plus two end steps: both waits, 0 and -3 clamped to 0, are over after one
    // frame.
    EXPECT_EQ(r->steps.size(), 4u);
}

// Sub-frame, zero and negative durations: no wait of any kind ends in the frame that began it,
// and each ends in the next.
TEST_F(RoutineTest, EveryTimedWaitLastsOneFrameAtLeast) {
    const std::vector<std::string> all(std::begin(Runner::kTimedKinds), std::end(Runner::kTimedKinds));
    for (double seconds : {0.001, 0.0, -2.0}) {
        SCOPED_TRACE(seconds);
        auto* r = Make();
        r->StartRoutine(r->StartEveryTimedWaitInAFrame(seconds));
        // This frame resumes the starter from its NextFrame, and only then do the five waits
        // begin; the next frame ends them.
        Frame();
        EXPECT_TRUE(r->TimedWaitsEnded().empty());
        Frame();
        EXPECT_EQ(r->TimedWaitsEnded(), all);
    }
}

// A fractional duration is kept as given: 1.5 s is neither 1 s nor 1.5 ms.
TEST_F(RoutineTest, EveryTimedWaitLastsItsFractionalSeconds) {
    const std::vector<std::string> all(std::begin(Runner::kTimedKinds), std::end(Runner::kTimedKinds));
    auto* r = Make();
    r->StartEveryTimedWait(1.5);
    // 1.45 s falls just short and 1.55 s in all just passes, so a wait cut to 1 s would show in
    // the first check.
    Run(1.45);
    EXPECT_TRUE(r->TimedWaitsEnded().empty());
    Run(0.1);
    EXPECT_EQ(r->TimedWaitsEnded(), all);
}

TEST_F(RoutineTest, GameSecondsEndAtTheirTime) {
    auto* r = Make();
    r->StartRoutine(r->Waits(WaitGameSeconds(1.0f), "w"));
    Run(0.95f);
    EXPECT_EQ(r->steps.size(), 1u);
    Run(0.1f);
    EXPECT_EQ(r->steps.size(), 2u);
}

TEST_F(RoutineTest, NestedRoutineRunsAtOnceAndParentWaitsForIt) {
    auto* r = Make();
    r->StartRoutine(r->Parent());
    EXPECT_EQ(r->steps, (std::vector<std::string>{"parent:start", "child:start"}));
    // One resume carries through both: the child ends, its final awaiter hands over to the parent,
    // and the parent ends in the same frame.
    Frame();
    EXPECT_EQ(r->steps, (std::vector<std::string>{"parent:start", "child:start", "child:end", "parent:end"}));
    EXPECT_EQ(Scheduler::Get().LiveRoutines(), 0);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingTheComponentDoesNot) {
    auto* r = Make();
    r->StartRoutine(r->Waits(WaitGameSeconds(0.5f), "a"));
    r->SetEnabled(false);
    Run(0.6f);
    EXPECT_EQ(r->steps.back(), "a:end");
    // The component is still disabled here; starting a routine needs only an active object.
    r->StartRoutine(r->Waits(WaitGameSeconds(0.5f), "b"));
    // Switched off and on with no frame between: the routine is stopped at once and reactivation
    // does not bring it back.
    _go->SetActive(false);
    _go->SetActive(true);
    Run(1.0f);
    EXPECT_EQ(r->steps.back(), "b:start");
    EXPECT_EQ(r->RunningRoutineCount(), 0);
}

TEST_F(RoutineTest, StartOnInactiveObjectLogsAndDoesNothing) {
    auto* r = Make();
    _go->SetActive(false);
    auto h = r->StartRoutine(r->Waits(NextFrame(), "x"));
    EXPECT_FALSE(h);
    EXPECT_TRUE(r->steps.empty());
    EXPECT_TRUE(Logged().Contains(LogLevel::Error,
                               "Coroutine couldn't be started because the the game object 'runner' is inactive!"));
}

TEST_F(RoutineTest, StopByHandleAndExceptionEndsOnlyThatRoutine) {
    auto* r = Make();
    auto h = r->StartRoutine(r->Waits(WaitGameSeconds(1), "stopped"));
    r->StartRoutine(r->Throws());
    r->StartRoutine(r->Waits(WaitGameSeconds(0.5f), "other"));
    r->StopRoutine(h);
    r->StopRoutine(RoutineHandle{});  // none is ignored
    // Runs past the 1 s at which the stopped routine would have ended, so its missing end step
    // shows that the stop worked.
    Run(1.5f);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"stopped:start", "other:start", "other:end"}));
    EXPECT_TRUE(Logged().Contains(LogLevel::Error, "Exception in a routine of runner (Tests.Runner): routine failed"));
}

TEST_F(RoutineTest, DestroyingTheOwnerEndsItsRoutines) {
    auto* r = Make();
    r->StartRoutine(r->Waits(WaitGameSeconds(0.5f), "a"));
    Object::Destroy(_go.Get());
    Run(1.0f);
    EXPECT_EQ(Scheduler::Get().LiveRoutines(), 0);
}

TEST_F(RoutineTest, TasksOutliveTheComponentThatStartedThem) {
    auto* r = Make();
    int result = 0;
    r->Outer(result).Detach();
    // The Ref turns empty once the object is destroyed, while the task goes on with the raw
    // component.
    Ref<Runner> ref(r);
    Object::Destroy(_go.Get());
    Frame();
    EXPECT_FALSE(ref);
    Run(0.6f);
    EXPECT_EQ(result, 42);  // the task ran on, and the object's memory stayed valid for it
}

TEST_F(RoutineTest, TaskDelaysFollowTheirClock) {
    int done = 0;
    // The lambdas are named locals because their coroutines read the captures from the closure
    // object, which must live until the tasks end.
    auto game = [&]() -> Task<> { co_await Tasks::Delay(1.0); done |= 1; };
    auto real = [&]() -> Task<> { co_await Tasks::Delay(1.0, DelayClock::RealTime); done |= 2; };
    game().Detach();
    real().Detach();
    Time::SetScale(0);
    Run(1.2f);
    // Each task sets its own bit: only real time has passed, so done is 2, and the game delay
    // later makes it 2 | 1 = 3.
    EXPECT_EQ(done, 2);
    Time::SetScale(1);
    Run(1.2f);
    EXPECT_EQ(done, 3);
}

TEST_F(RoutineTest, CancelledDelayThrowsAndUnawaitedFailureIsLogged) {
    CancellationSource cts;
    bool cancelled = false;
    auto t = [&]() -> Task<> {
        try {
            co_await Tasks::Delay(5.0, DelayClock::GameTime, cts.Token());
        } catch (const OperationCanceledException&) {
            cancelled = true;
        }
    };
    t().Detach();
    cts.Cancel();
    // A single frame is far short of 5 s, so only the cancellation can have ended the delay.
    Frame();
    EXPECT_TRUE(cancelled);

    auto failing = []() -> Task<> {
        co_await Tasks::WaitFrames();
        throw std::runtime_error("bad body");
    };
    failing().Detach();
    Frame();
    Frame();
    EXPECT_TRUE(Logged().Contains(LogLevel::Error, "Unhandled exception in an async task: bad body"));
}

TEST_F(RoutineTest, WaitUntilIsTestedOncePerFrame) {
    int checks = 0;
    bool done = false;
    auto t = [&]() -> Task<> {
        co_await Tasks::WaitUntil([&] { return ++checks >= 3; });
        done = true;
    };
    t().Detach();
    // checks goes 1, 2, 3 over three frames, and the wait ends at the third, when 3 >= 3 holds.
    Frame();
    EXPECT_EQ(checks, 1);
    Frame();
    Frame();
    EXPECT_TRUE(done);
    EXPECT_EQ(checks, 3);
}

TEST_F(RoutineTest, InvokeRunsOnGameTimeAndCanBeCancelled) {
    auto* r = Make();
    r->CallAfter("Fire", 0.5f);
    EXPECT_TRUE(r->HasPendingCall("Fire"));
    Time::SetScale(0);
    Run(1.0f);
    EXPECT_EQ(r->fired, 0);
    Time::SetScale(1);
    Run(0.6f);
    EXPECT_EQ(r->fired, 1);
    r->CallAfter("Fire", 0.5f);
    r->CancelCalls("Fire");
    Run(1.0f);
    EXPECT_EQ(r->fired, 1);
    r->CallAfter("Missing", 0.1f);
    // No frame runs in between: the unknown name is reported by CallAfter itself, not when the
    // call falls due.
    EXPECT_TRUE(Logged().Contains(LogLevel::Warning, "Trying to Invoke method: Tests.Runner.Missing couldn't be called."));
}

}  // namespace
}  // namespace engine
