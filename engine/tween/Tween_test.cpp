/*
 * Runs tweens and delayed calls one frame at a time and checks the values, callbacks and handle
 * states they leave behind. The tweens read and write plain variables through a getter and a
 * setter, so the value expected after n frames follows from n times the time step over the
 * duration. Making a tween moves nothing by itself; the next frame's update does, unless a kill
 * with completion or a rewind sets the value at once. Many callbacks capture test locals by
 * reference, so such a tween must not be updated once its test has returned.
 */
#include "engine/tween/Tween.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/EscapedExceptions.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"

namespace engine {
namespace {

// Ten frames make one second, so a one-second linear tween moves a tenth of its way per frame.
constexpr float kDt = 0.1f;

class TweenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        World::Get().CreateScene("Tweens");
    }
    void Frames(int n, float dt = kDt) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    // A float tween of `value` with a linear ease, the easiest to check by hand.
    TweenHandle Linear(float end, float duration) {
        // The getter is not read here but when the tween starts, so a test may still set `value`
        // after this call. Both lambdas hold `this`, which ties the tween to the fixture's
        // lifetime.
        return Tween::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    float value = 0;
};

// ---- Values and timing ----

TEST_F(TweenTest, ReachesEndValueOnTheFrameItsDurationIsUsedUp) {
    int completes = 0;
    auto t = Linear(10, 1).OnComplete([&] { ++completes; });
    Frames(5);
    EXPECT_FLOAT_EQ(value, 5);
    Frames(4);
    EXPECT_NEAR(value, 9, 1e-4);
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(t.IsPlaying());
    // The tenth frame uses up the whole second: the value lands on the end itself, OnComplete
    // runs, and the handle goes inactive, all within this one update.
    Frame(kDt);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive()) << "auto-kill drops a completed tween";
    Frames(3);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, TakesItsStartFromTheTargetWhenItFirstMoves) {
    auto t = Linear(10, 1);
    value = 4;  // after the tween was made, before its first update
    Frames(5);
    // Half of the way from 4 to 10 is 7. A start captured when the tween was made would have been
    // 0 and would give 5 here.
    EXPECT_FLOAT_EQ(value, 7);
    EXPECT_FLOAT_EQ(t.StartValue<float>(), 4);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    auto t = Tween::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1);
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
    Frames(5);
    // Out-quad at half time is 1 - (1 - 0.5)² = 0.75, well ahead of the 0.5 a linear ease would
    // show.
    EXPECT_NEAR(value, 0.75f, 1e-5);
}

template <class T>
struct Box {
    T value{};
};

// Each value type halfway through a linear tween, and at its end.
TEST_F(TweenTest, TweensEveryValueType) {
    Box<int> i{0};
    Box<std::int64_t> big{0};
    Box<double> d{0};
    Box<Vector2> v2{};
    Box<Vector3> v3{};
    Box<Color> c{Color::Clear()};
    // The boxes are captured by reference, so they have to outlive the frames run below. The
    // setter takes `auto` so that one lambda serves all the value types.
    auto make = [](auto& box, auto end) {
        return Tween::To([&box] { return box.value; }, [&box](auto v) { box.value = v; }, end, 1)
            .SetEase(Ease::Linear);
    };
    make(i, 1000);
    // Six billion does not fit in 32 bits, so this also shows that the value is not narrowed to an
    // int on its way.
    make(big, std::int64_t{6'000'000'000});
    make(d, 2.0);
    make(v2, Vector2(2, -4));
    make(v3, Vector3(1, 2, 3));
    make(c, Color(1, 0.5f, 0, 1));
    Frames(5);
    EXPECT_EQ(i.value, 500);
    // Progress reaches TweenLerp as a float. Neighbouring floats just above 0.5 lie about 6e-8
    // apart, which times 6e9 is some 360 units, hence the wide tolerance at the midpoint.
    EXPECT_NEAR(static_cast<double>(big.value), 3e9, 1e3);
    EXPECT_NEAR(d.value, 1.0, 1e-6);
    EXPECT_EQ(v2.value, Vector2(1, -2));
    EXPECT_EQ(v3.value, Vector3(0.5f, 1, 1.5f));
    EXPECT_EQ(c.value, Color(0.5f, 0.25f, 0, 0.5f));
    Frames(5);
    EXPECT_EQ(i.value, 1000);
    EXPECT_EQ(big.value, 6'000'000'000);
    EXPECT_EQ(v3.value, Vector3(1, 2, 3));
    EXPECT_EQ(c.value, Color(1, 0.5f, 0, 1));
}

TEST_F(TweenTest, IntCounterShowsEveryStepThroughOnUpdate) {
    int coins = 100;
    std::vector<int> shown;
    // OnUpdate runs after the setter in the same step, the last one included; otherwise `shown`
    // would trail by a frame and not end on 1234.
    Tween::To([&] { return coins; }, [&](int v) { coins = v; }, 1234, 1).OnUpdate([&] { shown.push_back(coins); });
    Frames(10);
    ASSERT_EQ(shown.size(), 10u);
    EXPECT_EQ(shown.back(), 1234);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
}

// ---- Zero and negative lengths ----

TEST_F(TweenTest, ZeroAndNegativeLengthsCompleteInTheNextUpdateNotInTheCall) {
    // A negative length behaves exactly like zero: it neither runs backwards nor is refused.
    for (float length : {0.0f, -1.0f}) {
        SCOPED_TRACE(length);
        value = 0;
        int tweenDone = 0, callDone = 0;
        Linear(3, length).OnComplete([&] { ++tweenDone; });
        Tween::DelayedCall(length, [&] { ++callDone; });
        // Nothing may run inside the creating call, because the caller might not have stored the
        // handle or set its callbacks yet.
        EXPECT_EQ(tweenDone + callDone, 0);
        EXPECT_FLOAT_EQ(value, 0);
        Frame(kDt);
        EXPECT_EQ(tweenDone, 1);
        EXPECT_EQ(callDone, 1);
        EXPECT_FLOAT_EQ(value, 3);
    }
}

TEST_F(TweenTest, ZeroLengthMadeInsideAnUpdateWaitsForTheNextOne) {
    int done = 0;
    // The inner call is made while an update is under way and has to wait for the next one. If it
    // ran at once, a callback that keeps making zero-length calls could hold up the frame without
    // end.
    Tween::DelayedCall(0, [&] { Tween::DelayedCall(0, [&] { ++done; }); });
    Frame(kDt);
    EXPECT_EQ(done, 0);
    Frame(kDt);
    EXPECT_EQ(done, 1);
}

// ---- Delay, delayed calls, time scale ----

TEST_F(TweenTest, DelayHoldsTheTweenBack) {
    auto t = Linear(10, 0.5f).SetDelay(0.5f);
    Frames(5);
    EXPECT_FLOAT_EQ(value, 0);
    // Elapsed leaves the delay out: it stays 0 while the tween is held back.
    EXPECT_FLOAT_EQ(t.Elapsed(), 0);
    Frames(3);
    // Eight frames are 0.8 s, of which 0.5 s went to the delay. The remaining 0.3 s of a 0.5 s
    // tween is 60 percent, so 6 of 10.
    EXPECT_NEAR(value, 6, 1e-4);
    Frames(2);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, DelayedCallRunsOnceAfterItsTime) {
    int calls = 0;
    Tween::DelayedCall(1, [&] { ++calls; });
    Frames(9);
    EXPECT_EQ(calls, 0);
    Frame(kDt);
    EXPECT_EQ(calls, 1);
    Frames(20);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, TimeScaleZeroStopsGameTimeButNotRealTime) {
    float game = 0, real = 0;
    int gameCalls = 0, realCalls = 0;
    Tween::To([&] { return game; }, [&](float v) { game = v; }, 1.0f, 1);
    Tween::To([&] { return real; }, [&](float v) { real = v; }, 1.0f, 1).UseRealTime(true);
    Tween::DelayedCall(0.5f, [&] { ++gameCalls; });
    // The trailing `true` puts the delayed call on real time, as UseRealTime does for the tween
    // above.
    Tween::DelayedCall(0.5f, [&] { ++realCalls; }, true);
    Time::SetScale(0);
    Frames(10);
    EXPECT_FLOAT_EQ(game, 0);
    EXPECT_EQ(gameCalls, 0);
    EXPECT_FLOAT_EQ(real, 1);
    EXPECT_EQ(realCalls, 1);
    Time::SetScale(1);
    // Ten more frames are exactly the full second, so the game-time tween gained nothing while the
    // scale was 0.
    Frames(10);
    EXPECT_FLOAT_EQ(game, 1);
    EXPECT_EQ(gameCalls, 1);
}

TEST_F(TweenTest, TimeScaleSpeedsGameTimeTweens) {
    Time::SetScale(2);
    Linear(10, 1);
    // Five frames of 0.1 s at scale 2 count as one second of game time.
    Frames(5);
    EXPECT_FLOAT_EQ(value, 10);
}

TEST_F(TweenTest, PausedDelayedCallWaitsAndPlaysOnWithWhatIsLeft) {
    int calls = 0;
    auto pending = Tween::DelayedCall(2.5f, [&] { ++calls; }, true);
    Frames(10);
    pending.Pause();
    EXPECT_TRUE(pending.IsActive());
    EXPECT_FALSE(pending.IsPlaying());
    Frames(50);
    EXPECT_EQ(calls, 0);
    // A paused call is told apart from a finished one by these two together: it is still active
    // and not complete.
    ASSERT_TRUE(pending.IsActive() && !pending.IsComplete());
    pending.Play();
    // One of the 2.5 seconds passed before the pause, so 1.5 s are left. Fourteen frames bring it
    // to 1.4 s, and the fifteenth runs the call.
    Frames(14);
    EXPECT_EQ(calls, 0);
    Frame(kDt);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(pending.IsActive());
}

// ---- Loops ----

TEST_F(TweenTest, YoyoTwiceGoesOutAndComesBackToTheStart) {
    Vector3 scale = Vector3::One();
    int completes = 0;
    auto t = Tween::To([&] { return scale; }, [&](Vector3 v) { scale = v; }, Vector3::One() * 1.15f, 0.15f)
                 .SetLoops(2, CycleMode::PingPong)
                 .OnComplete([&] { ++completes; });
    // With `true` the duration covers the loops: 2 cycles of 0.15 s.
    EXPECT_FLOAT_EQ(t.Duration(true), 0.3f);
    Frame(0.15f);
    // A frame that ends exactly on a cycle boundary shows the end of the finished cycle.
    EXPECT_EQ(scale, Vector3::One() * 1.15f);
    EXPECT_EQ(completes, 0);
    Frame(0.15f);
    EXPECT_EQ(scale, Vector3::One());
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, EvenYoyoCountsEndAtTheStartAndOddOnesAtTheEnd) {
    struct Case {
        int loops;
        float end;
    };
    for (Case c : {Case{2, 0}, Case{4, 0}, Case{3, 1}}) {
        SCOPED_TRACE(c.loops);
        value = 0;
        Linear(1, 0.2f).SetLoops(c.loops, CycleMode::PingPong);
        // A cycle takes two frames, so this stops one frame short of the end, halfway through the
        // last cycle, where the value is near 0.5 in either direction.
        Frames(2 * c.loops - 1);
        EXPECT_GT(value, 0.0f);
        EXPECT_LT(value, 1.0f);
        Frame(kDt);
        EXPECT_FLOAT_EQ(value, c.end);
        // The finished tween must be gone before the next case resets `value`, or two tweens would
        // write to it.
        EXPECT_EQ(Tween::ActiveCount(), 0);
    }
}

TEST_F(TweenTest, RestartLoopsRunFromTheStartEachCycle) {
    int steps = 0, completes = 0;
    Linear(1, 0.5f).SetLoops(3, CycleMode::Restart).OnCycleComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
    Frames(5);
    // On the boundary the value is still 1, not yet back at 0. The jump shows in the next frame,
    // which is 0.1 s into the second cycle: 0.1 / 0.5 = 0.2.
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_EQ(steps, 1);
    Frame(kDt);
    EXPECT_NEAR(value, 0.2f, 1e-4);
    Frames(9);
    EXPECT_FLOAT_EQ(value, 1);
    // The last cycle counts too: OnCycleComplete runs three times for three loops, and OnComplete
    // once for the whole tween.
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, EndlessYoyoNeverCompletes) {
    int completes = 0;
    auto t = Linear(1, 0.3f).SetLoops(-1, CycleMode::PingPong).OnComplete([&] { ++completes; });
    for (int i = 0; i < 200; ++i) {
        Frame(kDt);
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
    }
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(completes, 0);
    // An endless tween has no last cycle to reach, yet killing it with completion still runs
    // OnComplete once.
    t.Kill(true);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, LongFrameCrossesSeveralCycles) {
    int steps = 0;
    Linear(1, 0.1f).SetLoops(3, CycleMode::PingPong).OnCycleComplete([&] { ++steps; });
    // The frame passes the cycle ends at 0.1 s and 0.2 s, and each one calls back. It stops 0.05 s
    // into the third cycle, which runs forward again, so the value is 0.5.
    Frame(0.25f);
    EXPECT_EQ(steps, 2);
    EXPECT_NEAR(value, 0.5f, 1e-4);
}

// ---- Kill ----

TEST_F(TweenTest, KilledTweenNeverCallsBack) {
    int updates = 0, completes = 0;
    auto t = Linear(10, 1).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completes; });
    Frames(3);
    t.Kill();
    // A plain kill leaves the value where the last update put it, neither at the start nor at the
    // end.
    float left = value;
    Frames(20);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(completes, 0);
    EXPECT_FLOAT_EQ(value, left);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndCallsBackOnce) {
    int completes = 0;
    value = 2;
    auto t = Linear(10, 1).SetDelay(3).OnComplete([&] { ++completes; });
    t.Kill(true);  // before it ever moved: the start is still taken, the end shown
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(completes, 1);
    // The tween is already dead, so completing it a second time must not run OnComplete again.
    t.Kill(true);
    Frames(5);
    EXPECT_EQ(completes, 1);

    int calls = 0;
    // For a delayed call, completing means running its function now, ahead of its five seconds.
    Tween::DelayedCall(5, [&] { ++calls; }).Kill(true);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, KillByTargetReachesOnlyThatTargetsTweens) {
    auto a = SceneObject::Create("A");
    auto b = SceneObject::Create("B");
    float va = 0, vb = 0;
    int aCompletes = 0, callDone = 0;
    auto ta = Tween::To(a.Get(), [&] { return va; }, [&](float v) { va = v; }, 1.0f, 1).OnComplete([&] { ++aCompletes; });
    Tween::To([&] { return vb; }, [&](float v) { vb = v; }, 1.0f, 1).SetTarget(b.Get());
    Tween::DelayedCall(1, [&] { ++callDone; }).SetTarget(a.Get());
    EXPECT_EQ(Tween::CountByTarget(a.Get()), 2);
    EXPECT_EQ(Tween::CountByTarget(b.Get()), 1);

    // The returned count covers both tweens and delayed calls, whether the target was given on
    // creation or later through SetTarget.
    EXPECT_EQ(Tween::Kill(a.Get()), 2);
    EXPECT_EQ(Tween::CountByTarget(a.Get()), 0);
    EXPECT_FALSE(ta.IsActive());
    Frames(10);
    EXPECT_FLOAT_EQ(va, 0);
    EXPECT_EQ(aCompletes + callDone, 0);
    EXPECT_FLOAT_EQ(vb, 1);
}

TEST_F(TweenTest, KillByTargetWithCompleteFinishesEach) {
    auto a = SceneObject::Create("A");
    int callDone = 0;
    Tween::To(a.Get(), [this] { return value; }, [this](float v) { value = v; }, 5.0f, 1);
    Tween::DelayedCall(1, [&] { ++callDone; }).SetTarget(a.Get());
    EXPECT_EQ(Tween::Kill(a.Get(), true), 2);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_EQ(callDone, 1);
}

TEST_F(TweenTest, KillsInsideCallbacksAreSafe) {
    float other = 0;
    int otherUpdates = 0, selfUpdates = 0, completes = 0;
    // Both handles are captured by reference. `second` is still empty when the lambda is made and
    // is filled before the first frame runs it.
    TweenHandle second;
    TweenHandle first = Linear(1, 1).OnUpdate([&] {
        ++selfUpdates;
        first.Kill();     // itself, mid-update
        second.Kill();    // a tween later in the same update
        // Both tweens are already killed at this point, so there is nothing left to complete and
        // `completes` stays 0.
        Tween::KillAll(true);
    });
    second = Tween::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1)
                 .OnUpdate([&] { ++otherUpdates; })
                 .OnComplete([&] { ++completes; });
    Frames(3);
    EXPECT_EQ(selfUpdates, 1);
    EXPECT_EQ(otherUpdates, 0);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, KillWithCompleteFromItsOwnCallbacksEndsOnce) {
    int updates = 0, completes = 0;
    TweenHandle t;
    t = Linear(1, 1)
            .OnUpdate([&] {
                ++updates;
                // This completes the tween from within its own update, and OnComplete below then
                // kills it again. The nested kill must find the tween already completing, or the
                // two would call each other without end.
                t.Kill(true);
            })
            .OnComplete([&] {
                ++completes;
                t.Kill(true);
            });
    Frame(kDt);
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_FALSE(t.IsActive());
    // The completing step may report an update of its own, so one or two calls are both accepted.
    EXPECT_LE(updates, 2);
}

TEST_F(TweenTest, CallbackThatReplacesOrClearsItselfTakesEffect) {
    int first = 0, second = 0;
    TweenHandle t;
    t = Linear(1, 1).OnUpdate([&] {
        ++first;
        // The callback is replaced while it is still running. Frame 1 runs the first one, frames 2
        // and 3 the second, which then clears itself, so frames 4 and 5 call nothing.
        t.OnUpdate([&] {
            ++second;
            if (second == 2) t.OnUpdate(nullptr);
        });
    });
    Frames(5);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST_F(TweenTest, TweensMadeInsideCallbacksStartNextUpdate) {
    float other = 0;
    Linear(1, 0.1f).OnComplete([&] {
        Tween::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.2f).SetEase(Ease::Linear);
    });
    Frame(kDt);
    EXPECT_FLOAT_EQ(other, 0);
    Frame(kDt);
    // The new tween missed the update it was made in, so it has had 0.1 s of its 0.2 s.
    EXPECT_NEAR(other, 0.5f, 1e-4);
}

// ---- Targets ----

TEST_F(TweenTest, DestroyedTargetKillsTheTweenSilently) {
    auto go = SceneObject::Create("Card");
    Transform* t = go->GetTransform();
    int setterCalls = 0, callbacks = 0;
    // The lambdas hold a bare Transform pointer. Binding the tween to that Transform is what keeps
    // them from being called once it is destroyed.
    auto tween = Tween::To(
                     t, [t] { return t->LocalPosition().x; },
                     [&, t](float x) {
                         ++setterCalls;
                         t->SetLocalPosition({x, 0, 0});
                     },
                     5.0f, 1)
                     .OnUpdate([&] { ++callbacks; })
                     .OnComplete([&] { ++callbacks; });
    auto call = Tween::DelayedCall(0.5f, [&] { ++callbacks; }).SetTarget(go.Get());
    Frames(2);
    int seenCallbacks = callbacks;
    Object::DestroyNow(go.Get());
    EXPECT_EQ(Tween::CountByTarget(t), 0) << "a dead target matches nothing";
    tween.Kill(true);  // completing a tween of a dead target is silent too
    Frames(20);
    EXPECT_EQ(setterCalls, 2);
    EXPECT_EQ(callbacks, seenCallbacks);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(call.IsActive());
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, DeferredDestroyStopsTheTweenOnceItHappened) {
    auto go = SceneObject::Create("Panel");
    int calls = 0;
    // Due in the third frame. The object goes at the end of the second, so the call is dropped
    // before its time comes.
    Tween::DelayedCall(0.25f, [&] { ++calls; }).SetTarget(go.Get());
    Frame(kDt);
    Object::Destroy(go.Get());
    Frame(kDt);  // the object goes at the end of this frame, after the tween phase
    EXPECT_FALSE(go);
    Frames(5);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, TweenOfAnAlreadyDestroyedTargetIsNeverMade) {
    auto go = SceneObject::Create("Gone");
    Object::DestroyNow(go.Get());
    // The Ref itself is passed, since TweenTarget can tell from it that a target was set and is
    // gone. A null pointer would read as no target at all, and the tween would run.
    auto byRef = Tween::To(go, [this] { return value; }, [this](float v) { value = v; }, 1.0f, 1);
    auto call = Tween::DelayedCall(1, [] {}).SetTarget(go);
    EXPECT_FALSE(byRef.IsActive());
    EXPECT_FALSE(call.IsActive()) << "bound to a dead target, it dies at once";
    EXPECT_EQ(Tween::ActiveCount(), 0);
    Frames(12);
    EXPECT_FLOAT_EQ(value, 0);
}

// ---- Controls and values ----

TEST_F(TweenTest, ChangedStartAndEndValuesReplayTheTweenFromTheGivenStart) {
    auto t = Linear(10, 1);
    Frames(5);
    value = 42;  // wherever the element stands now
    t.RetargetFrom(-10.0f).RetargetTo(20.0f);
    EXPECT_FLOAT_EQ(value, -10) << "a rewind shows the new start at once";
    // The start was given, so the 42 is never read: halfway from -10 to 20 is 5.
    Frames(5);
    EXPECT_FLOAT_EQ(value, 5);
    Frames(5);
    EXPECT_FLOAT_EQ(value, 20);
}

TEST_F(TweenTest, KeptTweenCompletesAndRunsAgainOnNewValues) {
    auto t = Linear(1, 0.5f).KeepWhenComplete();
    Frames(5);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsPlaying());
    t.Play();  // a complete tween stays complete
    Frame(kDt);
    EXPECT_TRUE(t.IsComplete());

    // New values rewind the kept tween and set it going again without a call to Play. The third
    // argument is the new duration, so five frames are now only half of the way.
    t.ChangeValues(0.0f, 3.0f, 1.0f);
    EXPECT_TRUE(t.IsPlaying());
    Frames(5);
    EXPECT_FLOAT_EQ(value, 1.5f);
    Frames(5);
    EXPECT_FLOAT_EQ(value, 3);
    EXPECT_TRUE(t.IsComplete());
    t.Restart();
    Frames(5);
    EXPECT_FLOAT_EQ(value, 1.5f);
}

TEST_F(TweenTest, ChangeEndValueCanSnapTheStartToWhereTheValueIsNow) {
    auto t = Linear(10, 1);
    Frames(5);
    // The end becomes 0, the duration 0.5 s, and the start the current value of 5, so the tween
    // turns back without a jump.
    t.RetargetTo(0.0f, 0.5f, true);
    EXPECT_FLOAT_EQ(t.StartValue<float>(), 5);
    Frames(5);
    EXPECT_FLOAT_EQ(value, 0);
}

TEST_F(TweenTest, ValuesOfTheWrongTypeAreRefused) {
    auto t = Linear(10, 1);
    // The mismatch is logged and the tween stays usable, as the next call shows.
    t.RetargetTo(Color::White());
    EXPECT_TRUE(Logged().ContainsSubstring(LogLevel::Error, "does not hold a value of that type"));
    t.RetargetTo(4);  // a whole number converts to the float tween
    EXPECT_FLOAT_EQ(t.EndValue<float>(), 4);
}

TEST_F(TweenTest, RestartRunsTheDelayAgain) {
    auto t = Linear(1, 0.5f).SetDelay(0.2f);
    Frames(5);
    t.Restart();
    Frames(2);
    EXPECT_FLOAT_EQ(value, 0);
    // `false` skips the delay, so a single frame already moves the value by 0.1 / 0.5 = 0.2.
    t.Restart(false);
    Frame(kDt);
    EXPECT_NEAR(value, 0.2f, 1e-4);
}

TEST_F(TweenTest, TheLastDelaySetIsTheOneARestartWaits) {
    struct Case {
        float first, second, restartedAfterTwoFrames;
    };
    // Restarted with its delay: a delay taken back to 0 waits no more, a changed one waits anew.
    const Case cases[] = {{0.3f, 0, 0.4f}, {0, 0.3f, 0}, {0.3f, 0.1f, 0.2f}};
    for (const Case& c : cases) {
        value = 0;
        auto t = Linear(1, 0.5f).SetDelay(c.first).SetDelay(c.second).KeepWhenComplete();
        Frames(10);
        ASSERT_FLOAT_EQ(value, 1) << c.first << " then " << c.second;
        t.Restart();
        Frames(2);
        EXPECT_NEAR(value, c.restartedAfterTwoFrames, 1e-4) << c.first << " then " << c.second;
        // A kept tween stays alive after completing, so it has to be killed here or it would go on
        // writing to `value` in the next case.
        t.Kill();
    }
}

TEST_F(TweenTest, HandlesOfDeadTweensReadAsInactiveAndDoNothing) {
    TweenHandle none;
    EXPECT_FALSE(none.IsActive());
    EXPECT_FALSE(static_cast<bool>(none));
    // Calls on an empty handle can still be chained and do nothing, so callers need no check
    // first.
    none.Pause().Play().Restart().SetEase(Ease::Linear).RetargetTo(1.0f);
    none.Kill(true);

    auto t = Linear(1, 0.1f);
    Frame(kDt);
    ASSERT_FALSE(t.IsActive());
    t.Restart().Play().RetargetFrom(5.0f);
    t.Kill(true);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_FALSE(t.IsComplete());
    EXPECT_FLOAT_EQ(t.Elapsed(), 0);
    Frames(3);
    EXPECT_FLOAT_EQ(value, 1);
    // Using a dead handle is not an error either: nothing is logged.
    EXPECT_EQ(Logged().Count(LogLevel::Error), 0);
}

// ---- Errors and resets ----

TEST_F(TweenTest, ExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    float other = 0;
    // An exception from a callback is logged, but the tween goes on, unlike one from a setter,
    // which ends it.
    Linear(1, 0.2f).OnUpdate([] { throw std::runtime_error("boom"); });
    Tween::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.2f);
    Frames(2);
    EXPECT_FLOAT_EQ(value, 1) << "the throwing tween still ran to its end";
    EXPECT_FLOAT_EQ(other, 1);
    EXPECT_TRUE(Logged().Contains(LogLevel::Error, "Exception in tween OnUpdate: boom"));
    EXPECT_EQ(EscapedExceptions::Count(), 2) << "one for each frame the callback threw in";
}

TEST_F(TweenTest, ExceptionInASetterKillsOnlyThatTween) {
    float other = 0;
    Tween::To([] { return 0.0f; }, [](float) { throw std::runtime_error("bad"); }, 1.0f, 1);
    Tween::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.2f);
    Frames(2);
    EXPECT_FLOAT_EQ(other, 1);
    EXPECT_TRUE(Logged().Contains(LogLevel::Error, "Exception in tween update: bad"));
    EXPECT_EQ(Tween::ActiveCount(), 0);
    // Only the first frame threw; the tween was dead before the second.
    EXPECT_EQ(EscapedExceptions::Count(), 1);
    EXPECT_EQ(EscapedExceptions::Last(), "Exception in tween update: bad");
}

TEST_F(TweenTest, SetterThatFailsOnALaterFrameKillsOnlyThatTween) {
    // Past its first frame a running tween takes the short way; a failure there ends it too.
    int calls = 0;
    float other = 0;
    Tween::To([] { return 0.0f; },
              [&](float) {
                  if (++calls == 3) throw std::runtime_error("late");
              },
              1.0f, 1);
    Tween::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.2f);
    Frames(5);
    EXPECT_EQ(calls, 3) << "no step after the failing one";
    EXPECT_FLOAT_EQ(other, 1);
    EXPECT_TRUE(Logged().Contains(LogLevel::Error, "Exception in tween update: late"));
    EXPECT_EQ(Tween::ActiveCount(), 0);
    EXPECT_EQ(EscapedExceptions::Count(), 1);
}

TEST_F(TweenTest, StaticResetKillsEverythingAndTweensWorkAgainAfterAnEngineReset) {
    int calls = 0;
    auto t = Tween::DelayedCall(0.1f, [&] { ++calls; });
    // The static reset alone must kill the tween, before the engine is reset.
    StaticReset::RunAll();
    EXPECT_FALSE(t.IsActive());
    Engine::Reset();
    Engine::Boot();
    Frame(kDt);
    EXPECT_EQ(calls, 0);

    // A call made after the reset has to be updated by the newly booted loop.
    Tween::DelayedCall(0.1f, [&] { ++calls; });
    Frame(kDt);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, TweensSurviveALoopResetWithoutAStaticReset) {
    int calls = 0;
    Tween::DelayedCall(0.3f, [&] { ++calls; });
    Frame(kDt);
    Engine::Reset();  // drops the loop's hooks
    Engine::Boot();
    // 0.2 s were left at the reset, so three frames leave one to spare.
    Frames(3);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
