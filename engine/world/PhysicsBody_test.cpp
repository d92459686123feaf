/*
 * Checks the list of forces a body keeps, and which body a collider on the same object or further
 * down belongs to.
 */
#include "engine/world/PhysicsBody.h"

#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/testkit/EngineTest.h"
#include "engine/world/ColliderBox.h"

namespace engine {
namespace {

class PhysicsBodyTest : public EngineTest {};

TEST_F(PhysicsBodyTest, ForcesAreRecordedInOrderAndDroppedWhileKinematic) {
    auto* body = SceneObject::Create("Crate").Get()->AddComponent<PhysicsBody>();
    body->ApplyForce({1, 0, 0});
    body->ApplyForce({0, 2, 0});
    body->SetKinematic(true);
    body->ApplyForce({0, 0, 9});
    // The third force came while the body was kinematic and is missing; the two from before the
    // switch remain.
    EXPECT_EQ(body->AppliedForces(), (std::vector<Vector3>{{1, 0, 0}, {0, 2, 0}}));
    EXPECT_EQ(body->TotalForce(), (Vector3{1, 2, 0}));
    body->ClearForces();
    EXPECT_TRUE(body->AppliedForces().empty());
}

TEST_F(PhysicsBodyTest, CollidersBelongToTheNearestBodyAbove) {
    SceneObject* root = SceneObject::Create("Ragdoll").Get();
    auto* body = root->AddComponent<PhysicsBody>();
    SceneObject* arm = SceneObject::Create("Arm", root->GetTransform()).Get();
    auto* armCollider = arm->AddComponent<ColliderBox>();
    EXPECT_EQ(armCollider->AttachedBody(), body);
    auto* armBody = arm->AddComponent<PhysicsBody>();
    // The same collider now answers with the body on its own object, so a body added later takes
    // over from the one above.
    EXPECT_EQ(armCollider->AttachedBody(), armBody);
    // No body on the object and no parent to look at.
    EXPECT_EQ(SceneObject::Create("Loose").Get()->AddComponent<ColliderBox>()->AttachedBody(), nullptr);
}

}  // namespace
}  // namespace engine
