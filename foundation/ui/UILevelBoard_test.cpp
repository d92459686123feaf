/*
 * Drives the level board through its event channel, as the game does, and reads the label text
 * back. Load builds the channel, a managers object and the board, then keeps pointers to the
 * board, the label and the channel. The tests change the stored level or the board's enabled state
 * between announcements.
 */
#include "foundation/ui/UILevelBoard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/Documents.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"
#include "foundation/persistence/DataManager.h"

namespace {

using nlohmann::json;

class UILevelBoardTest : public engine::EngineTest {
protected:
    // Without the record the Managers object is still there but has no components, so
    // DataManager::I() finds nothing. The label starts as a dash, which lets a test see that it
    // was not written.
    void Load(bool withRecord = true) {
        engine::Documents::LoadAssets({{"Ready", {{"type", "VoidEventChannelSO"}, {"name", "Ready"}}}});
        json managers = withRecord ? json::array({{{"type", "DataManager"}}}) : json::array();
        json doc = {{"objects", json::array({
            {{"name", "Managers"}, {"components", managers}},
            {{"name", "Level"}, {"rect", true},
             {"components", json::array({{{"type", "engine.ui.Text"}, {"id", 1}, {"fields", {{"text", "-"}}}},
                                         {{"type", "UILevelBoard"}, {"fields", {{"_tmpLevel", {{"ref", 1}}},
                                                                                {"_onGameReady", {{"asset", "Ready"}}}}}}})}}})}};
        engine::Documents::LoadScene(doc, *engine::World::Get().ActiveScene(), "hud");
        board = engine::SceneObject::Find("Level")->GetComponent<UILevelBoard>();
        label = board->GetComponent<engine::ui::Text>();
        ready = dynamic_cast<VoidEventChannelSO*>(engine::World::Get().FindAsset("Ready"));
    }

    UILevelBoard* board = nullptr;
    engine::ui::Text* label = nullptr;
    VoidEventChannelSO* ready = nullptr;
};

TEST_F(UILevelBoardTest, GameReadyShowsTheStoredLevelCountedFromOne) {
    Load();
    struct Case { int stored; const char* shown; };
    // The last case is the largest 32-bit int, whose shown value no longer fits in 32 bits.
    for (Case c : {Case{0, "LEVEL 1"}, Case{4, "LEVEL 5"}, Case{2147483647, "LEVEL 2147483648"}}) {
        DataManager::I()->SaveData().Level = c.stored;
        ready->RaiseEvent();
        EXPECT_EQ(label->GetText(), c.shown);
    }
}

TEST_F(UILevelBoardTest, ADisabledBoardIgnoresGameReady) {
    Load();
    // Disabling runs OnDisable, which unsubscribes the board; enabling subscribes it again.
    board->SetEnabled(false);
    ready->RaiseEvent();
    EXPECT_EQ(label->GetText(), "-");
    board->SetEnabled(true);
    ready->RaiseEvent();
    // The test stores no level, so the record still has level 0.
    EXPECT_EQ(label->GetText(), "LEVEL 1");
}

TEST_F(UILevelBoardTest, WithoutTheSaveRecordTheBoardWarnsAndLeavesTheLabel) {
    Load(false);
    ready->RaiseEvent();
    EXPECT_EQ(label->GetText(), "-");
    EXPECT_EQ(Logged().Texts(engine::LogLevel::Warning),
              std::vector<std::string>{"UILevelBoard: no DataManager holds the save record"});
}

}  // namespace
