/*
 * Tests the settings board on a 600 by 300 object beside real data and haptic managers. Clicks go
 * straight to Setting_OnClick; the tests then run time in small steps and read the mask's bottom
 * padding and the recorded haptic calls. Those calls are static state, so the fixture resets them
 * before and after each test.
 */
#include "foundation/audio/UISettingBoard.h"

#include <gtest/gtest.h>

#include "engine/device/Haptics.h"
#include "engine/object/Documents.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"
#include "foundation/audio/HapticManager.h"
#include "foundation/persistence/DataManager.h"

namespace {

class UISettingBoardTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Haptics::Reset();
        engine::Documents::LoadScene(nlohmann::json::parse(R"({"objects": [
          {"name": "Managers", "components": [{"type": "DataManager"}, {"type": "HapticManager"}]},
          {"name": "Board", "rect": true, "transform": {"size": [600, 300]},
           "components": [{"type": "engine.ui.RectClip"}, {"type": "UISettingBoard"}]}]})"),
                                     *engine::World::Get().ActiveScene(), "board");
        auto* go = engine::SceneObject::Find("Board");
        board = go->GetComponent<UISettingBoard>();
        mask = go->GetComponent<engine::ui::RectClip>();
        // Creating the board does not touch the padding, so the closed state is set by hand. The
        // other three sides get different values to show that a slide leaves them alone.
        mask->SetPadding({5, 300, 7, 9});  // closed: masked over its whole height
    }
    void TearDown() override {
        engine::Haptics::Reset();
        EngineTest::TearDown();
    }
    float Bottom() const { return mask->Padding().y; }
    UISettingBoard* board = nullptr;
    engine::ui::RectClip* mask = nullptr;
};

TEST_F(UISettingBoardTest, OpeningUnmasksTheBoardFromTheBottomInATenthOfASecond) {
    board->Setting_OnClick();
    EXPECT_TRUE(board->IsShow());
    ASSERT_EQ(engine::Haptics::Calls().size(), 1u);
    EXPECT_EQ(engine::Haptics::Calls()[0].preset, engine::HapticPreset::LightImpact);
    // Halfway through the 0.1 second slide the padding must lie strictly between its ends; at 0.11
    // seconds it has arrived.
    Run(0.05f);
    EXPECT_GT(Bottom(), 0.0f);
    EXPECT_LT(Bottom(), 300.0f);
    Run(0.06f);
    EXPECT_FLOAT_EQ(Bottom(), 0.0f);
    EXPECT_EQ(mask->Padding(), (engine::Vector4{5, 0, 7, 9}));

    board->Setting_OnClick();
    EXPECT_FALSE(board->IsShow());
    Run(0.11f);
    EXPECT_FLOAT_EQ(Bottom(), 300.0f);
}

TEST_F(UISettingBoardTest, TwoQuickClicksEndInTheStateOfTheSecond) {
    board->Setting_OnClick();
    Run(0.05f);
    board->Setting_OnClick();
    EXPECT_FALSE(board->IsShow());
    // The slides overlap: the first runs from 0 to 0.1 seconds, the second from 0.05 to 0.15. At
    // 0.11 the board is not yet closed, and at 0.17 it must be at 300.
    Run(0.06f);  // the first slide is over, the second still runs
    EXPECT_LT(Bottom(), 300.0f);
    Run(0.06f);
    EXPECT_FLOAT_EQ(Bottom(), 300.0f);
    EXPECT_EQ(engine::Haptics::Calls().size(), 2u);
}

TEST_F(UISettingBoardTest, NoHapticWithTheSavedSwitchOff) {
    // The switch is turned off after the managers were created, so it has to count at the moment
    // of the click.
    DataManager::I()->SaveData().IsHaptic = false;
    board->Setting_OnClick();
    EXPECT_TRUE(engine::Haptics::Calls().empty());
}

}  // namespace
