/*
 * Plays sequences frame by frame in a fresh scene and checks the values written, the order of
 * callbacks and when handles die. Most tests use linear tweens on plain floats, so an expected
 * value is simply the elapsed share of the duration. Frames last 0.05 s unless a test says
 * otherwise, which makes 20 frames one second, and the frame counts are chosen to land on or just
 * beside the edges of parts.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"

namespace engine {
namespace {

constexpr float kDt = 0.05f;

class SequenceTest : public EngineTest {
protected:
    void SetUp() override {
        // The base set-up runs first, before the scene is created in the world.
        EngineTest::SetUp();
        World::Get().CreateScene("Sequences");
    }
    void Frames(int n, float dt = kDt) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    // The tween keeps a reference to v, so v must live as long as the tween does; the tests pass
    // the fixture's own floats.
    TweenHandle Linear(float& v, float end, float duration) {
        return Tween::To([&v] { return v; }, [&v](float x) { v = x; }, end, duration).SetEase(Ease::Linear);
    }
    float a = 0, b = 0, c = 0;
};

TEST_F(SequenceTest, JoinedPartsRunTogetherAndAppendedOnesAfter) {
    std::vector<std::string> done;
    // a runs from 0 to 1 s, b from 0 to 0.5 s and c from 1 to 1.5 s, so c waits for the longer of
    // the joined pair.
    auto s = Tween::Sequence()
                 .Append(Linear(a, 10, 1).OnComplete([&] { done.push_back("a"); }))
                 .Join(Linear(b, 20, 0.5f).OnComplete([&] { done.push_back("b"); }))
                 .Append(Linear(c, 1, 0.5f).OnComplete([&] { done.push_back("c"); }))
                 .OnComplete([&] { done.push_back("sequence"); });
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    EXPECT_EQ(Tween::ActiveCount(), 1) << "the parts belong to the sequence now";
    // 0.25 s in: a is a quarter of the way to 10, b halfway to 20.
    Frames(5);
    EXPECT_FLOAT_EQ(a, 2.5f);
    EXPECT_FLOAT_EQ(b, 10);
    Frames(5);
    EXPECT_FLOAT_EQ(a, 5);
    EXPECT_FLOAT_EQ(b, 20);
    EXPECT_FLOAT_EQ(c, 0);
    Frames(10);
    EXPECT_FLOAT_EQ(a, 10);
    EXPECT_NEAR(c, 0, 1e-5) << "c starts when a ends";
    Frames(5);
    EXPECT_NEAR(c, 0.5f, 1e-4);
    Frames(5);
    EXPECT_FLOAT_EQ(c, 1);
    // Callbacks follow the end times, not the order of adding: b ends at 0.5 s, before a at 1 s,
    // and the sequence comes after its last part.
    EXPECT_EQ(done, (std::vector<std::string>{"b", "a", "c", "sequence"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, MoveShakeAndMoveBackEachStartWhereTheLastEnded) {
    auto go = SceneObject::Create("Card");
    Transform* view = go->GetTransform();
    Vector3 home{0, 0, 0}, parent{100, 50, 0};
    // The parts start at 0, 0.5 and 1 s and all move the same position, so each must take its
    // start from what the one before left.
    auto s = Tween::Sequence()
                 .Append(Tween::LocalPosition(view, parent, 0.5f))
                 .Append(Tween::ShakePosition(view, 0.5f, 20, 10, 0, false, true))
                 .Append(Tween::LocalPosition(view, home, 0.25f));
    EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
    Frames(10);
    EXPECT_EQ(view->LocalPosition(), parent);
    Frames(5);
    EXPECT_NE(view->LocalPosition(), parent) << "shaking";
    Frames(5);
    EXPECT_EQ(view->LocalPosition(), parent) << "a shake ends where it started";
    // 24 frames make 1.2 s, one frame short of the 1.25 s end.
    Frames(4);
    EXPECT_TRUE(s.IsActive());
    Frame(kDt);
    EXPECT_EQ(view->LocalPosition(), home);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, OneLongFrameStillRunsEveryPartInOrder) {
    std::vector<std::string> done;
    Tween::Sequence()
        .Append(Linear(a, 1, 0.1f).OnComplete([&] { done.push_back("a"); }))
        .AppendCallback([&] { done.push_back("call"); })
        .Append(Linear(b, 1, 0.1f).OnComplete([&] { done.push_back("b"); }));
    // The frame is longer than the whole 0.2 s sequence, so both tweens and the call between them
    // fall into a single update.
    Frame(0.3f);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_EQ(done, (std::vector<std::string>{"a", "call", "b"}));
}

TEST_F(SequenceTest, IntervalsCallbacksAndInsertsLandOnTheirTimes) {
    std::vector<float> calls;
    // The pause moves the end to 0.5 s, where the first callback goes. The inserts are placed from
    // the sequence's start, so they fall inside the pause although they are added later.
    Tween::Sequence()
        .AppendPause(0.5f)
        .AppendCallback([&] { calls.push_back(Time::GameTime()); })
        .Insert(0.25f, Linear(a, 1, 0.25f))
        .InsertCallback(0.12f, [&] { calls.push_back(Time::GameTime()); });
    Frames(2);
    EXPECT_TRUE(calls.empty());
    // The callback at 0.12 s is due between frames and runs in the third one, at 0.15 s.
    Frame(kDt);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NEAR(calls[0], 0.15f, 1e-4);
    // Five frames in all reach 0.25 s, exactly the start of a, which therefore still shows 0.
    Frames(2);
    EXPECT_NEAR(a, 0, 1e-5);
    // 0.05 s into a 0.25 s tween gives 0.2.
    Frame(kDt);
    EXPECT_NEAR(a, 0.2f, 1e-4);
    Frames(4);
    EXPECT_FLOAT_EQ(a, 1);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_NEAR(calls[1], 0.5f, 1e-4);
}

TEST_F(SequenceTest, PartDelaysMoveThemLater) {
    // b is appended at 0.25 s and its delay adds 0.25 s, so it runs from 0.5 to 0.75 s, which is
    // frames 10 to 15.
    Tween::Sequence().Append(Linear(a, 1, 0.25f)).Append(Linear(b, 1, 0.25f).SetDelay(0.25f));
    Frames(10);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_NEAR(b, 0, 1e-5);
    Frames(5);
    EXPECT_FLOAT_EQ(b, 1);
}

TEST_F(SequenceTest, KilledSequenceStopsItsPartsWithoutCallbacks) {
    int callbacks = 0;
    auto part = Linear(a, 1, 1).OnUpdate([&] { ++callbacks; });
    auto s = Tween::Sequence().Append(part).OnComplete([&] { ++callbacks; });
    Frames(4);
    // Taken just before the kill, so a later update or completion callback would show up as a
    // higher count.
    int seen = callbacks;
    s.Kill();
    EXPECT_FALSE(part.IsActive());
    Frames(30);
    EXPECT_EQ(callbacks, seen);
    EXPECT_FLOAT_EQ(a, 0.2f);
}

TEST_F(SequenceTest, KillWithCompleteRunsEveryPartToItsEnd) {
    std::vector<std::string> done;
    auto s = Tween::Sequence()
                 .Append(Linear(a, 1, 1).OnComplete([&] { done.push_back("a"); }))
                 .Append(Linear(b, 2, 1).OnComplete([&] { done.push_back("b"); }))
                 .OnComplete([&] { done.push_back("sequence"); });
    Frames(2);
    // Only 0.1 s has passed and b has not begun, yet completing must bring both parts to their
    // ends, in order.
    s.Kill(true);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 2);
    EXPECT_EQ(done, (std::vector<std::string>{"a", "b", "sequence"}));
}

TEST_F(SequenceTest, PartWithADestroyedTargetDropsOutAndTheRestGoOn) {
    auto go = SceneObject::Create("Star");
    int writes = 0, partCallbacks = 0, completes = 0;
    // The first part is tied to the object and the joined one is not, so destroying the object may
    // stop only the first.
    auto s = Tween::Sequence()
                 .Append(Tween::To(
                             go, [] { return 0.0f; }, [&](float) { ++writes; }, 1.0f, 1)
                             .OnComplete([&] { ++partCallbacks; }))
                 .Join(Linear(a, 1, 1))
                 .OnComplete([&] { ++completes; });
    Frames(4);
    EXPECT_EQ(writes, 4);
    Object::DestroyNow(go.Get());
    // These 16 frames bring the total to 1 s: a finishes and the sequence still completes, while
    // the dropped part neither writes nor calls back.
    Frames(16);
    EXPECT_EQ(writes, 4);
    EXPECT_EQ(partCallbacks, 0);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_EQ(completes, 1);
}

TEST_F(SequenceTest, KillByTargetReachesTheSequenceHoldingAPartOfIt) {
    auto go = SceneObject::Create("Coin");
    auto s = Tween::Sequence().Append(Linear(a, 1, 1)).Append(Tween::LocalScale(go->GetTransform(), 2.0f, 1));
    // The scale tween has not been reached yet but already counts, and the count is of the
    // sequence holding it.
    EXPECT_EQ(Tween::CountByTarget(go->GetTransform()), 1);
    EXPECT_EQ(Tween::Kill(go->GetTransform()), 1);
    EXPECT_FALSE(s.IsActive());

    // Here the target is set on the sequence itself, not found through a part, and the kill
    // completes it.
    auto owned = Tween::Sequence().Append(Linear(b, 1, 1)).SetTarget(go.Get());
    EXPECT_EQ(Tween::Kill(go.Get(), true), 1);
    EXPECT_FLOAT_EQ(b, 1);
}

TEST_F(SequenceTest, RealTimeSequenceRunsAtTimeScaleZero) {
    // Game time stands still from here on, so only the sequence on real time can move.
    Time::SetScale(0);
    auto game = Tween::Sequence().Append(Linear(a, 1, 0.25f));
    auto real = Tween::Sequence().Append(Linear(b, 1, 0.25f)).UseRealTime(true);
    Frames(5);
    EXPECT_FLOAT_EQ(a, 0);
    EXPECT_FLOAT_EQ(b, 1);
}

TEST_F(SequenceTest, PausedSequenceHoldsItsParts) {
    auto s = Tween::Sequence().Append(Linear(a, 1, 0.5f));
    Frames(2);
    s.Pause();
    // The paused frames do not count: 2 frames before and 8 after make up the 0.5 s.
    Frames(10);
    EXPECT_NEAR(a, 0.2f, 1e-4);
    s.Play();
    Frames(8);
    EXPECT_FLOAT_EQ(a, 1);
}

TEST_F(SequenceTest, RestartLoopsReplayEveryPartFromItsStart) {
    int aDone = 0;
    Tween::Sequence()
        .Append(Linear(a, 1, 0.25f).OnComplete([&] { ++aDone; }))
        .Append(Linear(b, 1, 0.25f))
        .SetLoops(2, CycleMode::Restart);
    // Ten frames end exactly on the 0.5 s cycle edge, which must show the end values and not the
    // start of the next round.
    Frames(10);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 1);
    // 0.05 s into the second round a is at 0.2, and b is back at 0 although its turn has not come.
    Frame(kDt);
    EXPECT_NEAR(a, 0.2f, 1e-4) << "the second round starts over";
    EXPECT_FLOAT_EQ(b, 0);
    Frames(9);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_EQ(aDone, 2);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(SequenceTest, PunchJoinedWithAFadeLoopedBackAndForthEndsAtRest) {
    auto go = SceneObject::Create("Icon");
    Transform* t = go->GetTransform();
    float alpha = 1;
    int completes = 0;
    // The fade takes 4 times 0.2 s, so it ends at 0.8 s and the 1 s punch decides when the
    // sequence completes.
    Tween::Sequence()
        .Append(Tween::PunchScale(t, {0.2f, 0.2f, 0}, 1, 10, 0.8f))
        .Join(Tween::To([&] { return alpha; }, [&](float x) { alpha = x; }, 0.3f, 0.2f).SetLoops(4, CycleMode::PingPong))
        .OnComplete([&] { ++completes; });
    Frames(4);
    EXPECT_NEAR(alpha, 0.3f, 1e-4);
    Frames(4);
    EXPECT_NEAR(alpha, 1, 1e-4);
    // 19 frames in all: the fade is over but the punch has one frame left.
    Frames(11);
    EXPECT_EQ(completes, 0);
    Frame(kDt);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(t->LocalScale(), Vector3::One());
    EXPECT_FLOAT_EQ(alpha, 1);
}

TEST_F(SequenceTest, YoyoSequenceComesBackThroughItsParts) {
    Tween::Sequence().Append(Linear(a, 1, 0.25f)).Append(Linear(b, 1, 0.25f)).SetLoops(2, CycleMode::PingPong);
    Frames(10);
    EXPECT_FLOAT_EQ(b, 1);
    // 0.75 s is halfway back, timeline time 0.25 s: b has returned to its start and a is just
    // about to go back.
    Frames(5);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_NEAR(b, 0, 1e-4);
    Frames(5);
    EXPECT_FLOAT_EQ(a, 0);
    EXPECT_FLOAT_EQ(b, 0);
}

TEST_F(SequenceTest, RefusesPartsItCannotTake) {
    // One frame of its own is enough for this tween to count as started.
    auto started = Linear(a, 1, 1);
    Frame(kDt);
    auto s = Tween::Sequence();
    s.Append(started);
    EXPECT_TRUE(Logged().Contains(LogLevel::Error, "Cannot add to the sequence: the tween has already started"));

    auto part = Linear(b, 1, 1);
    auto other = Tween::Sequence().Append(part);
    s.Append(part);
    EXPECT_TRUE(Logged().Contains(LogLevel::Error, "Cannot add to the sequence: the tween is already part of a sequence"));

    s.Append(other);
    // s already holds other, so this would close a loop between the two.
    other.Append(s);
    EXPECT_TRUE(Logged().Contains(LogLevel::Error, "Cannot add to the sequence: a sequence cannot contain itself"));

    // The update starts s, and from then on it takes no more parts.
    Frame(kDt);
    s.Append(Linear(c, 1, 1));
    EXPECT_TRUE(Logged().Contains(LogLevel::Error, "Cannot change the sequence: the sequence has already started"));
}

TEST_F(SequenceTest, PartsRefuseControlsOfTheirOwn) {
    auto part = Linear(a, 1, 0.5f);
    Tween::Sequence().Append(part);
    // A pause or a one second delay that took hold would leave a at 0 after the 0.5 s played
    // below.
    part.Pause().SetLoops(3).SetDelay(1);
    EXPECT_TRUE(Logged().Contains(LogLevel::Warning, "This tween is part of a sequence: control the sequence instead"));
    Frames(10);
    EXPECT_FLOAT_EQ(a, 1);
}

TEST_F(SequenceTest, EndlessPartPlaysOnce) {
    auto s = Tween::Sequence().Append(Linear(a, 1, 0.25f).SetLoops(-1, CycleMode::PingPong));
    EXPECT_TRUE(Logged().Contains(LogLevel::Warning, "An endless tween plays once inside a sequence"));
    // One pass of 0.25 s ends at 1; the way back is not played.
    Frames(5);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, EmptySequenceCompletesInTheNextUpdate) {
    int completes = 0;
    // Nothing completes while the sequence is being built, so callbacks can still be attached to
    // an empty one.
    Tween::Sequence().OnComplete([&] { ++completes; });
    EXPECT_EQ(completes, 0);
    Frame(kDt);
    EXPECT_EQ(completes, 1);
}

TEST_F(SequenceTest, KillInsideAPartCallbackStopsTheSequenceThere) {
    // Declared before it is assigned because the callback refers to it; by the time the callback
    // runs, s holds the sequence.
    Sequence s;
    s = Tween::Sequence()
            .Append(Linear(a, 1, 0.1f).OnComplete([&] { s.Kill(); }))
            .AppendCallback([&] { b = 1; });
    // This frame also covers the callback at 0.1 s, so b stays 0 only because the kill stops the
    // walk through the parts.
    Frame(0.5f);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 0);
    EXPECT_FALSE(s.IsActive());
}

}  // namespace
}  // namespace engine
