/*
 * Enters and leaves a state machine while simulated time runs, and checks whether the trigger was
 * set. The cases cover paused game time, an early exit, a second entry and an animator destroyed
 * during the wait.
 */
#include "foundation/core/SBMSetTriggerAfterTime.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/media/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/testkit/EngineTest.h"

namespace {

// The designer's settings, given by the test.
class WaveTrigger : public SBMSetTriggerAfterTime {
public:
    void Set(const char* trigger, float shortest, float longest) {
        _paramaterName = trigger;
        _time = {shortest, longest};
    }
};

class SBMSetTriggerAfterTimeTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        animator = engine::SceneObject::Create("Figure")->AddComponent<engine::Animator>();
        animator->AddParameter("Wave", engine::AnimParameterKind::Trigger);
        // Equal bounds fix the random delay at one second, so the tests can reason in exact times.
        animator->AddStateHook<WaveTrigger>()->Set("Wave", 1.0f, 1.0f);
    }
    bool Waved() const { return animator->GetBool("Wave"); }
    engine::Animator* animator = nullptr;
};

TEST_F(SBMSetTriggerAfterTimeTest, SetsTheTriggerOnceTheDrawnDelayOfGameTimeHasPassed) {
    animator->EnterStateMachine("Idle");
    Run(0.9);
    engine::Time::SetScale(0);
    // At scale 0 this second does not count: the timer stays at 0.9, and the later 0.2 takes it to
    // 1.1, past the delay.
    Run(1.0);
    EXPECT_FALSE(Waved());
    engine::Time::SetScale(1);
    Run(0.2);
    EXPECT_TRUE(Waved());
}

TEST_F(SBMSetTriggerAfterTimeTest, LeavingBeforeTheDelaySetsNoTrigger) {
    animator->EnterStateMachine("Idle");
    Run(0.5);
    animator->ExitStateMachine("Idle");
    Run(2.0);
    EXPECT_FALSE(Waved());
}

TEST_F(SBMSetTriggerAfterTimeTest, LeavingAfterASecondEntryStopsTheFirstEntrysTimerToo) {
    animator->EnterStateMachine("Idle");
    Run(0.5);
    animator->EnterStateMachine("Idle");
    Run(0.2);
    // Leaving comes at 0.7, before either timer ends. The first would end at 1.0 and the second at
    // 1.5, both inside the following run.
    animator->ExitStateMachine("Idle");
    Run(2.0);
    EXPECT_FALSE(Waved());
}

TEST_F(SBMSetTriggerAfterTimeTest, AnAnimatorDestroyedMeanwhileIsLeftAlone) {
    animator->EnterStateMachine("Idle");
    engine::Object::Destroy(animator->Owner());
    Run(2.0);
    EXPECT_TRUE(Logged().Entries().empty());
}

}  // namespace
