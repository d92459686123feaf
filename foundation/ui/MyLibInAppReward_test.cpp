/*
 * Loads a reward of a given kind and amount beside a text label, then checks the label, the
 * getters and the log. The label is read right after loading, with no frame run in between.
 */
#include "foundation/ui/MyLibInAppReward.h"

#include <gtest/gtest.h>

#include "engine/object/Documents.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"

namespace {

using nlohmann::json;

class InAppRewardTest : public engine::EngineTest {
protected:
    MyLib::InApp::InAppReward* Make(int kind, int amount) {
        // The Text has the id 1, which _amoutText refers to, so the reward writes to the label on
        // its own object.
        json scene = {{"objects", json::array({{{"name", "Reward"}, {"rect", true}, {"components", json::array({
            {{"type", "engine.ui.Text"}, {"id", 1}},
            {{"type", "MyLib.InApp.InAppReward"},
             {"fields", {{"_rewardType", kind}, {"_rewardAmount", amount}, {"_amoutText", {{"ref", 1}}}}}}})}}})}};
        engine::Documents::LoadScene(scene, *engine::World::Get().ActiveScene(), "reward");
        auto* go = engine::SceneObject::Find("Reward");
        label = go->GetComponent<engine::ui::Text>();
        return go->GetComponent<MyLib::InApp::InAppReward>();
    }
    engine::ui::Text* label = nullptr;
};

TEST_F(InAppRewardTest, TheLabelShowsTheAmountWithAPlus) {
    auto* reward = Make(2, 5);
    EXPECT_EQ(label->GetText(), "+5");
    EXPECT_EQ(reward->RewardType(), MyLib::InApp::EnumRewardType::FIND);
    EXPECT_EQ(reward->RewardAmount(), 5);
}

TEST_F(InAppRewardTest, AKindNotListedWarnsAndShowsNothing) {
    // The last listed kind is 3, so 7 is refused and OnEnable returns before it touches the label.
    Make(7, 5);
    EXPECT_EQ(label->GetText(), "");
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::Warning, "Unknown reward kind 7"));
}

}  // namespace
