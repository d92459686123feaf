/*
 * Attaches the hook to an animator and enters a state machine repeatedly, reading the parameter
 * back after each entry. One test replaces the random source with a script to see the exact bounds
 * asked for; the others check the resulting values.
 */
#include "foundation/core/SBMRandomInt.h"

#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/media/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/testkit/EngineTest.h"
#include "foundation/core/testkit/ScriptedRandom.h"

namespace {

class SBMRandomIntTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        animator = engine::SceneObject::Create("Figure")->AddComponent<engine::Animator>();
        // This name matches the hook's default parameterName, so tests that leave the name alone
        // write here.
        animator->AddParameter("RandomInt", engine::AnimParameterKind::Int);
        animator->AddParameter("Pose", engine::AnimParameterKind::Int);
        hook = animator->AddStateHook<SBMRandomInt>();
    }
    engine::Animator* animator = nullptr;
    SBMRandomInt* hook = nullptr;
};

TEST_F(SBMRandomIntTest, TheDefaultsDrawZeroOrOneOnEachEntry) {
    // The script answers 1 and then 0, so the two entries must give different values, and it
    // records the bounds of each draw.
    auto scripted = std::make_shared<ScriptedRandom>(std::vector<int>{1, 0});
    engine::Random::SetSource(scripted);
    animator->EnterStateMachine("Idle");
    EXPECT_EQ(animator->GetInteger("RandomInt"), 1);
    animator->EnterStateMachine("Idle");
    EXPECT_EQ(animator->GetInteger("RandomInt"), 0);
    // Both bounds included: the draw's exclusive bound is one past the maximum.
    EXPECT_EQ(scripted->draws, (std::vector<std::pair<int, int>>{{0, 2}, {0, 2}}));
}

TEST_F(SBMRandomIntTest, EveryDrawStaysWithinTheBoundsAndReachesBoth) {
    hook->parameterName = "Pose";
    hook->minValue = 3;
    hook->maxValue = 5;
    std::vector<int> seen(3, 0);
    for (int i = 0; i < 200; ++i) {
        animator->EnterStateMachine("Idle");
        const int v = animator->GetInteger("Pose");
        ASSERT_GE(v, 3);
        ASSERT_LE(v, 5);
        // Values 3, 4 and 5 count in slots 0, 1 and 2.
        ++seen[static_cast<std::size_t>(v - 3)];
    }
    for (int count : seen) EXPECT_GT(count, 0);
}

TEST_F(SBMRandomIntTest, TheLargestIntIsAValidMaximum) {
    hook->minValue = std::numeric_limits<int>::max() - 1;
    hook->maxValue = std::numeric_limits<int>::max();
    for (int i = 0; i < 50; ++i) {
        animator->EnterStateMachine("Idle");
        // With these bounds the hook draws from max - 2 up to but excluding max and adds one,
        // giving max - 1 or max. A check from above would prove nothing, as no int is larger.
        ASSERT_GE(animator->GetInteger("RandomInt"), hook->minValue);
    }
}

}  // namespace
