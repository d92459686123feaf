/*
 * Checks how a SteppedSet walks its members, using one static set that runs at the media phase.
 * Each step writes its owner's name into the shared trace, and hooks at other phases write there
 * too, so a test reads both order and count from one list.
 */
#include "engine/loop/SteppedSet.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/StaticReset.h"
#include "engine/loop/Engine.h"
#include "engine/loop/FrameHooks.h"
#include "engine/object/SceneObject.h"
#include "engine/testkit/EngineTest.h"

namespace engine {
namespace {

std::vector<std::string> trace;

class Spinner : public Component {
    RINGLET_TYPE(Spinner, Component)
public:
    int steps = 0;
    int stepsWanted = 1000;
    std::function<void()> onStep;
};
RINGLET_DEFINE_TYPE(Spinner, "Tests.Spinner") {}

// Stands at namespace scope because the set's frame hook keeps a pointer to it for the whole
// process.
SteppedSet<Spinner> spinning(
    FramePhase::Media,
    [](Spinner& s) {
        ++s.steps;
        trace.push_back(s.Owner()->GetName());
        // Runs after the count goes up, so a callback sees steps == 1 during its first step.
        if (s.onStep) s.onStep();
    },
    [](const Spinner& s) { return s.steps < s.stepsWanted; });

class SteppedSetTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        trace.clear();
    }
    Spinner* Make(const std::string& name, int stepsWanted = 1000) {
        auto* s = SceneObject::Create(name)->AddComponent<Spinner>();
        s->stepsWanted = stepsWanted;
        return s;
    }
};

TEST_F(SteppedSetTest, AMemberIsSteppedOnceAFrameAtItsPhaseUntilItNeedsNoMoreSteps) {
    FrameHooks::Add(FramePhase::Tweens, [] { trace.push_back("tweens"); });
    FrameHooks::Add(FramePhase::Scenes, [] { trace.push_back("scenes"); });
    Spinner* s = Make("spinner", 2);
    spinning.Add(s);
    spinning.Add(s);
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"tweens", "spinner", "scenes"}));
    Frame();
    // The second frame brings steps to 2 and drops the member, so this third one must leave the
    // count alone.
    Frame();
    EXPECT_EQ(s->steps, 2);
    EXPECT_TRUE(spinning.Members().empty());
}

TEST_F(SteppedSetTest, AWalkSkipsAMemberDestroyedDuringItAndStepsOneAddedDuringItFromTheNextFrame) {
    Spinner* first = Make("first");
    Spinner* doomed = Make("doomed");
    Spinner* late = Make("late");
    first->onStep = [&] {
        // Later steps must stop here, since doomed is already destroyed by then.
        if (first->steps > 1) return;
        Object::DestroyNow(doomed->Owner());
        spinning.Add(late);
    };
    spinning.Add(first);
    spinning.Add(doomed);
    Frame();
    EXPECT_EQ(trace, std::vector<std::string>{"first"});
    // The two left are first and late; doomed was dropped after the walk.
    EXPECT_EQ(spinning.Members().size(), 2u);
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "first", "late"}));
}

TEST_F(SteppedSetTest, TheHookReturnsAtEachBootAndAStaticResetEmptiesTheSet) {
    spinning.Add(Make("before"));
    Engine::Reset();
    Engine::Boot();
    // The hook is installed already, so adding does not install it again: the boot did.
    spinning.Add(Make("afterBoot"));
    Frame();
    EXPECT_EQ(trace, std::vector<std::string>{"afterBoot"});

    StaticReset::RunAll();
    EXPECT_TRUE(spinning.Members().empty());
    // A member that survived the reset would add a second "afterBoot" to the trace here.
    Frame();
    spinning.Add(Make("afterReset"));
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"afterBoot", "afterReset"}));
}

}  // namespace
}  // namespace engine
