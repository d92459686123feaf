/*
 * Runs a follower and a target through simulated time and compares the follower's position. The
 * scene starts with the target at height 10 and the follower at 4. The tests move the target
 * before and after the 0.1 second wait ends, which shows when the distance is taken and when
 * following begins.
 */
#include "foundation/core/FollowTransformY.h"

#include <gtest/gtest.h>

#include "engine/object/Find.h"
#include "engine/testkit/EngineTest.h"
#include "foundation/core/testkit/SceneDocument.h"

namespace {

using nlohmann::json;

class FollowTransformYTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scenedoc::Load(json::array({{{"name", "Target"}, {"id", 1}, {"transform", {{"id", 2}, {"localPosition", {0, 10, 0}}}}},
                                    {{"name", "Follower"},
                                     {"transform", {{"localPosition", {5, 4, 7}}}},
                                     {"components", json::array({{{"type", "FollowTransformY"},
                                                                  {"fields", {{"_target", scenedoc::RefTo(2)}}}}})}}}));
        follower = engine::FindFirst<FollowTransformY>();
        // The follower has a transform too, so the target's is picked out by name.
        for (auto* t : engine::FindAll<engine::Transform>())
            if (t->GetName() == "Target") target = t;
    }
    engine::Vector3 Where() const { return follower->GetTransform()->Position(); }
    FollowTransformY* follower = nullptr;
    engine::Transform* target = nullptr;
};

TEST_F(FollowTransformYTest, AfterATenthOfASecondFollowsTheTargetsHeightAtItsDistance) {
    // Moved before the wait ends, so the distance becomes 12 - 4 = 8 and not the loaded scene's 10
    // - 4 = 6.
    target->SetPosition({3, 12, 0});
    Run(0.05);
    EXPECT_EQ(Where(), (engine::Vector3{5, 4, 7})) << "still waiting";
    Run(0.1);
    target->SetPosition({-8, 20, 1});
    Frame();
    // The distance taken when it became active: 12 - 4 = 8 below the target.
    EXPECT_EQ(Where(), (engine::Vector3{5, 12, 7}));
}

TEST_F(FollowTransformYTest, EachEnablingWaitsAFreshTenthOfASecond) {
    Run(0.05);
    follower->SetEnabled(false);
    follower->SetEnabled(true);
    // This makes 0.13 seconds since the first enabling but 0.08 since the second, so nothing may
    // move yet.
    Run(0.08);  // the first enabling's wait would have run out by now
    target->SetPosition({0, 30, 0});
    Frame();
    EXPECT_EQ(Where(), (engine::Vector3{5, 4, 7}));
    Run(0.05);
    target->SetPosition({0, 31, 0});
    // The distance is 26 by now, so a target at 31 puts the follower at 5.
    Frame();
    EXPECT_EQ(Where(), (engine::Vector3{5, 5, 7})) << "the distance taken at 30 - 4";

    follower->SetEnabled(false);
    target->SetPosition({0, 50, 0});
    Run(0.2);
    EXPECT_EQ(Where(), (engine::Vector3{5, 5, 7})) << "a disabled follower stays put";
}

}  // namespace
