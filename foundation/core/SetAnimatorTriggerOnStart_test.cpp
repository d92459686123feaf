/*
 * Loads scenes from JSON and runs one frame to check that the trigger reaches the animator on the
 * component's own object, and that a missing animator gives a warning.
 */
#include "foundation/core/SetAnimatorTriggerOnStart.h"

#include <gtest/gtest.h>

#include "engine/object/Find.h"
#include "engine/testkit/EngineTest.h"
#include "foundation/core/testkit/SceneDocument.h"

namespace {

using nlohmann::json;

class SetAnimatorTriggerOnStartTest : public engine::EngineTest {};

TEST_F(SetAnimatorTriggerOnStartTest, SetsTheTriggerOnItsOwnObjectsAnimatorAtStart) {
    json wave = {{"name", "Wave"}, {"type", 9}};
    // Two animators share the same parameter. The component's _animator field points at the one
    // with id 9 on "Elsewhere", so the test can tell whether the lookup at creation replaces that
    // reference.
    scenedoc::Load(json::array(
        {{{"name", "Elsewhere"}, {"components", json::array({{{"type", "engine.Animator"}, {"id", 9}, {"fields", {{"parameters", {wave}}}}}})}},
         {{"name", "Figure"},
          {"components", json::array({{{"type", "engine.Animator"}, {"fields", {{"parameters", {wave}}}}},
                                      {{"type", "SetAnimatorTriggerOnStart"},
                                       {"fields", {{"_trigger", "Wave"}, {"_animator", scenedoc::RefTo(9)}}}}})}}}));
    auto animators = engine::FindAll<engine::Animator>();
    ASSERT_EQ(animators.size(), 2u);
    // Index 1 is the animator on "Figure", following the order in the document; index 0 is the one
    // on "Elsewhere".
    EXPECT_FALSE(animators[1]->GetBool("Wave")) << "not before start";
    Frame();
    EXPECT_TRUE(animators[1]->GetBool("Wave"));
    EXPECT_FALSE(animators[0]->GetBool("Wave")) << "its own object's animator replaces the one set";
}

TEST_F(SetAnimatorTriggerOnStartTest, WithoutAnAnimatorWarnsAtStart) {
    scenedoc::Load(json::array({{{"name", "Figure"},
                                 {"components", json::array({{{"type", "SetAnimatorTriggerOnStart"}, {"fields", {{"_trigger", "Wave"}}}}})}}}));
    Frame();
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::Warning, "SetAnimatorTriggerOnStart: there is no animator on this object"));
}

}  // namespace
