/*
 * Loads a ball with a body and the script from a JSON scene, then reads the forces the body has
 * recorded.
 */
#include "foundation/core/AddRandomForceOnStart.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/object/Find.h"
#include "engine/testkit/EngineTest.h"
#include "foundation/core/testkit/SceneDocument.h"

namespace {

using nlohmann::json;

class AddRandomForceOnStartTest : public engine::EngineTest {
protected:
    // The frame lets Start run before anything is checked. The last body listed is returned, which
    // the tests take to be the ball just loaded.
    engine::PhysicsBody* Build(engine::Vector3 low, engine::Vector3 high, float force) {
        scenedoc::Load(json::array({{{"name", "Ball"},
                                     {"components", json::array({{{"type", "engine.PhysicsBody"}},
                                                                 {{"type", "AddRandomForceOnStart"},
                                                                  {"fields", {{"_dirRandom1", {low.x, low.y, low.z}},
                                                                              {"_dirRandom2", {high.x, high.y, high.z}},
                                                                              {"_forceValue", force}}}}})}}}));
        Frame();
        auto bodies = engine::FindAll<engine::PhysicsBody>();
        return bodies.back();
    }
};

TEST_F(AddRandomForceOnStartTest, EqualBoundsPushTheSameWayOnceWithTheForceValue) {
    for (int i = 0; i < 3; ++i) {
        engine::PhysicsBody* body = Build({3, 0, 4}, {3, 0, 4}, 10);
        // Half a second more of running would show a push that was repeated on later frames.
        Run(0.5);
        ASSERT_EQ(body->AppliedForces().size(), 1u) << "once, at start";
        EXPECT_EQ(body->AppliedForces()[0], (engine::Vector3{6, 0, 8}));
    }
}

TEST_F(AddRandomForceOnStartTest, EachAxisIsDrawnWithinItsOwnBounds) {
    engine::PhysicsBody* body = Build({1, -2, 0}, {2, -1, 0}, 1);
    ASSERT_EQ(body->AppliedForces().size(), 1u);
    const engine::Vector3 push = body->AppliedForces()[0];
    // A force of 1 leaves the bare unit direction. Normalising keeps signs, so x from 1 to 2 stays
    // positive, y from -2 to -1 stays negative and z stays exactly 0.
    EXPECT_NEAR(push.Magnitude(), 1, 1e-5);
    EXPECT_GT(push.x, 0);
    EXPECT_LT(push.y, 0);
    EXPECT_EQ(push.z, 0);
}

TEST_F(AddRandomForceOnStartTest, ADirectionTooShortToNormaliseGivesNoPush) {
    engine::PhysicsBody* body = Build({0, 0, 0}, {0, 0, 0}, 50);
    EXPECT_TRUE(body->AppliedForces().empty());
    // Not zero, yet still below what Normalized accepts, so the force of 50 is not applied.
    body = Build({0.000001f, 0, 0}, {0.000001f, 0, 0}, 50);
    EXPECT_TRUE(body->AppliedForces().empty());
}

}  // namespace
