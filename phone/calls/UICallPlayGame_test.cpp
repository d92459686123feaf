/*
 * Checks the caller cells in the loaded scene: a tap on a locked caller, an unlock made outside
 * the cells, and a call list shorter than the grid. The tests open the screen with Open and
 * compare the cells' state with the badges and objects that the scene shows.
 */
#include "phone/calls/UICallPlayGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "phone/calls/testkit/PlayGameSceneTest.h"

namespace {

class UICallPlayGameTest : public PlayGameSceneTest {
protected:
    bool BadgeShown(const CharacterInfoSO* character) const { return Active(CellPath(character) + "/Ads"); }
};

TEST_F(UICallPlayGameTest, ALockedCallerIsUnlockedByTheTapAndCalledWithoutAnAd) {
    Open();
    CharacterInfoSO* caller = Caller(false);
    ASSERT_TRUE(BadgeShown(caller));
    std::vector<CharacterInfoSO*> selected;
    UICallPlayGame::OnSelectEvent += [&selected](CharacterInfoSO* c) { selected.push_back(c); };
    Tap(CellPath(caller));
    EXPECT_EQ(selected, std::vector<CharacterInfoSO*>{caller});
    EXPECT_TRUE(caller->IsUnlocked());
    EXPECT_FALSE(BadgeShown(caller));
    // The call starts all the same.
    EXPECT_TRUE(play->CallInGame()->IsInCall());
    EXPECT_EQ(play->CallInGame()->Character(), caller);
    EXPECT_TRUE(Active(Under("CallInGame")));
    // SelectCall_Game is logged only for a caller that was unlocked before the tap, so this tap
    // sends no event.
    EXPECT_EQ(NewEvents(), std::vector<std::string>{});
    EXPECT_EQ(Plays("click"), 1);
    EXPECT_EQ(LightHaptics(), 1);
}

TEST_F(UICallPlayGameTest, AnUnlockElsewhereMakesEveryCellReadItsOwnCharacterAgain) {
    Open();
    CharacterInfoSO* locked = Caller(false);
    UICallPlayGame* cell = nullptr;
    std::vector<UICallPlayGame*> others;
    for (auto& c : play->SelectCall()->Cells()) {
        if (c->Character() == locked)
            cell = c.Get();
        else
            others.push_back(c.Get());
    }
    ASSERT_NE(cell, nullptr);
    // The other callers may be locked or unlocked, so each cell is compared with its own earlier
    // state: one that was locked (before[i] false) must still show its badge.
    std::vector<bool> before;
    for (auto* other : others) before.push_back(other->IsUnlocked());

    // Unlocking through the character leaves the OnUnlocked subscription as the cells' only way to
    // learn of it.
    locked->Unlock();  // as the call contact list does
    EXPECT_TRUE(cell->IsUnlocked());
    EXPECT_FALSE(BadgeShown(locked));
    for (std::size_t i = 0; i < others.size(); ++i) {
        EXPECT_EQ(others[i]->IsUnlocked(), before[i]);
        EXPECT_EQ(Active(CellPath(others[i]->Character()) + "/Ads"), !before[i]);
    }
}

TEST_F(UICallPlayGameTest, CellsBeyondTheCallersStayEmpty) {
    auto& config = *CharacterConfig::I();
    // A copy, not a reference: the config's list is cut to two callers below and restored from
    // this at the end.
    CharacterConfig::Characters callers = config.CharacterInfoCalls();
    const auto& cells = play->SelectCall()->Cells();
    // Two callers must leave at least one cell empty, and cells[2] is tapped directly below.
    ASSERT_GE(cells.size(), 3u);
    config.CharacterInfoCalls(CharacterConfig::Characters(callers.begin(), callers.begin() + 2));
    Open();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        // Scene names count from 1 and the warning from 0: index 2 is Cell3 in the path and cell 2
        // in the log.
        const std::string path = Under("SelectCall/Grid/Cell" + std::to_string(i + 1));
        EXPECT_EQ(At(path)->IsActiveSelf(), i < 2);
        EXPECT_EQ(cells[i]->Character(), i < 2 ? callers[i].Get() : nullptr);
        EXPECT_EQ(Logged().Contains(engine::LogLevel::Warning,
                                    "UISelectCall: cell " + std::to_string(i) + " has no caller in the call list; it stays empty"),
                  i >= 2);
    }
    // An empty cell has nobody to call.
    cells[2]->Select_OnClick();
    EXPECT_FALSE(play->CallInGame()->IsInCall());
    config.CharacterInfoCalls(callers);
}

}  // namespace
