/*
 * Loads a figure of three jointed limbs from a scene document and checks the helper's two states
 * on it. SetUp collects the helper, the animator, the bodies and the colliders, and ExpectLoose
 * compares them all with one state. The tests cover the state right after loading and a full
 * switch on and off again.
 */
#include "foundation/core/RagdollHelper.h"

#include <gtest/gtest.h>

#include "engine/object/Find.h"
#include "engine/testkit/EngineTest.h"
#include "foundation/core/testkit/SceneDocument.h"

namespace {

using nlohmann::json;

json Limb(const char* name, engine::Vector3 at, bool active = true) {
    return {{"name", name},
            {"active", active},
            {"transform", {{"localPosition", {at.x, at.y, at.z}}}},
            {"components", json::array({{{"type", "engine.PhysicsBody"}}, {{"type", "engine.ColliderBox"}}})}};
}

class RagdollHelperTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        json arm = Limb("Arm", {1, 2, 0});
        // Hand is both nested and inactive, so it is found only by a search that goes below the
        // first level and takes inactive objects.
        arm["children"] = json::array({Limb("Hand", {0, -1, 0}, false)});
        scenedoc::Load(json::array({{{"name", "Figure"},
                                     {"components", json::array({{{"type", "engine.Animator"}}, {{"type", "RagdollHelper"}}})},
                                     {"children", json::array({arm, Limb("Leg", {0, -3, 0})})}}}));
        ragdoll = engine::FindFirst<RagdollHelper>();
        animator = engine::FindFirst<engine::Animator>();
        bodies = engine::FindAll<engine::PhysicsBody>(true);
        colliders = engine::FindAll<engine::ColliderBox>(true);
        // A fatal failure here keeps the test body from running, so indexing bodies[0] to
        // bodies[2] stays within range.
        ASSERT_EQ(bodies.size(), 3u);
    }
    // Velocity must be zero in either state, so this has to run before a test sets the bodies
    // moving.
    void ExpectLoose(bool loose) {
        for (auto* body : bodies) {
            EXPECT_EQ(body->Kinematic(), !loose) << body->GetName();
            EXPECT_EQ(body->Velocity(), (engine::Vector3{})) << body->GetName();
        }
        for (auto* collider : colliders) EXPECT_EQ(collider->Enabled(), loose) << collider->GetName();
        EXPECT_EQ(animator->Enabled(), !loose);
    }
    RagdollHelper* ragdoll = nullptr;
    engine::Animator* animator = nullptr;
    std::vector<engine::PhysicsBody*> bodies;
    std::vector<engine::ColliderBox*> colliders;
};

TEST_F(RagdollHelperTest, StartsAnimatedWithEveryBodyInactiveOnesIncluded) { ExpectLoose(false); }

TEST_F(RagdollHelperTest, SwitchingOnAndOffAgainPutsTheBodiesBackWhereTheyStarted) {
    ragdoll->ActiveRagdoll(true);
    ExpectLoose(true);
    for (auto* body : bodies) {
        body->SetVelocity({1, 1, 1});
        // This differs from all three start positions, so the final checks pass only if the switch
        // really moves the bodies.
        body->GetTransform()->SetLocalPosition({9, 9, 9});
    }
    ragdoll->AddForce({0, 5, 0});
    // Each body takes the whole force, not a third of it.
    for (auto* body : bodies) EXPECT_EQ(body->TotalForce(), (engine::Vector3{0, 5, 0})) << body->GetName();

    ragdoll->ActiveRagdoll(false);
    ExpectLoose(false);
    // The indices rely on a parent-first search order: Arm, its child Hand, then Leg.
    EXPECT_EQ(bodies[0]->GetTransform()->LocalPosition(), (engine::Vector3{1, 2, 0}));
    EXPECT_EQ(bodies[1]->GetTransform()->LocalPosition(), (engine::Vector3{0, -1, 0}));
    EXPECT_EQ(bodies[2]->GetTransform()->LocalPosition(), (engine::Vector3{0, -3, 0}));
}

}  // namespace
