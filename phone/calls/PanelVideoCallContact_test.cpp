/*
 * Drives the contact list through taps on the shared call scene and checks what the cells show,
 * which screen follows and which analytics events go out. The tests compare complete event lists
 * where the absence of an event matters, as with the interstitial that a locked cell must not
 * request. Character data comes from the live configuration, so expectations are computed from it
 * except where a test names a character or replaces the list.
 */
#include "phone/calls/PanelVideoCallContact.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/store/SaveStore.h"
#include "phone/calls/testkit/CallSceneTest.h"

namespace {

using engine::LogLevel;
using Screens = std::vector<std::string>;

class PanelVideoCallContactTest : public CallSceneTest {
protected:
    // Indexes count from 0 but scene names from 1: index 0 is Cell1.
    static std::string CellName(int i) { return "Canvas/PanelVideoCallContact/Grid/Cell" + std::to_string(i + 1); }
    static bool BadgeShown(int i) { return At(CellName(i) + "/Locked")->IsActiveSelf(); }
    // The first character of the call list that starts locked.
    int FirstLocked() const {
        const auto& calls = CharacterConfig::I()->CharacterInfoCalls();
        for (std::size_t i = 0; i < calls.size(); ++i)
            if (!calls[i]->IsUnlocked()) return static_cast<int>(i);
        // No locked character gives -1, which the caller must reject before using it as an index.
        return -1;
    }
};

TEST_F(PanelVideoCallContactTest, EachCellShowsItsCallCharacterWithABadgeWhileLocked) {
    const auto& calls = CharacterConfig::I()->CharacterInfoCalls();
    ASSERT_EQ(list->Cells().size(), calls.size());
    int locked = 0;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(calls[i]->Name());
        EXPECT_TRUE(At(CellName(static_cast<int>(i)))->IsActiveSelf());
        EXPECT_EQ(list->Cells()[i]->Character(), calls[i].Get());
        EXPECT_EQ(TextAt(CellName(static_cast<int>(i)) + "/Name")->GetText(), calls[i]->Name());
        EXPECT_EQ(At(CellName(static_cast<int>(i)) + "/Avatar")->GetComponent<engine::ui::Image>()->GetSprite(),
                  calls[i]->SprAvatar());
        EXPECT_EQ(BadgeShown(static_cast<int>(i)), !calls[i]->IsUnlocked());
        locked += !calls[i]->IsUnlocked();
    }
    // The two bounds together make sure that the loop met both locked and unlocked characters, so
    // both badge states were really checked.
    EXPECT_GT(locked, 0);
    EXPECT_LT(locked, static_cast<int>(calls.size()));
}

TEST_F(PanelVideoCallContactTest, CellsBeyondTheCharactersAreHiddenWithAWarning) {
    auto* config = CharacterConfig::I();
    CharacterConfig::Characters three(config->CharacterInfoCalls().begin(), config->CharacterInfoCalls().begin() + 3);
    // The list now has 4 entries of which 3 are characters. With 16 cells, cells 0 to 2 stay and
    // 16 - 3 = 13 are hidden, while the warning still counts 4 entries.
    three.emplace_back(nullptr);  // an empty slot counts as no character
    config->CharacterInfoCalls(three);
    list->Setup();
    for (int i = 0; i < static_cast<int>(list->Cells().size()); ++i) EXPECT_EQ(At(CellName(i))->IsActiveSelf(), i < 3) << i;
    EXPECT_EQ(Logged().Texts(LogLevel::Warning),
              std::vector<std::string>{"PanelVideoCallContact: the call list has 4 character(s) for 16 cells; 13 cell(s) "
                                       "without a character are hidden"});
}

TEST_F(PanelVideoCallContactTest, AnUnlockedCellRingsItsCharacterAndAsksForAnInterstitial) {
    Tap(CellPath(orla));
    EXPECT_EQ(Shown(), Screens{"PanelIncomingCall"});
    EXPECT_EQ(ringing->Caller(), orla);
    EXPECT_EQ(registry->PrePanel(), list);
    // The comparison is ordered: the interstitial request comes first, then the selection, then
    // the button event.
    EXPECT_EQ(NewEvents(), (std::vector<std::string>{"inters_call_show(placement=SelectCall, error=)", "SelectCall(NameChar=Orla)",
                                                      "ButtonClick(ButtonName=UIVideoCallContactCell_Select)"}));
    EXPECT_EQ(Plays("click"), 1);
    EXPECT_EQ(LightHaptics(), 1);
}

TEST_F(PanelVideoCallContactTest, ALockedCellUnlocksItsCharacterEverywhereAndRingsWithoutAnInterstitial) {
    const int i = FirstLocked();
    ASSERT_GE(i, 0);
    CharacterInfoSO* character = list->Cells()[i]->Character();
    // A second cell with the same character follows the unlock too.
    const int other = i == 0 ? 1 : 0;
    // Any cell but the tapped one will do; it is rebound to the same character so that two badges
    // depend on one unlock.
    list->Cells()[other]->Setup(character);
    ASSERT_TRUE(BadgeShown(i) && BadgeShown(other));

    Tap(CellName(i));
    EXPECT_TRUE(character->IsUnlocked());
    // Read back from the save store, which shows that the unlock was saved and not just changed in
    // memory.
    EXPECT_TRUE(engine::SaveStore::Current().Load<bool>(CharacterInfoSO::kUnlockKeyPrefix + std::to_string(character->Id()), false));
    EXPECT_FALSE(BadgeShown(i));
    EXPECT_FALSE(BadgeShown(other));
    EXPECT_EQ(Shown(), Screens{"PanelIncomingCall"});
    EXPECT_EQ(ringing->Caller(), character);
    // The list holds the button event alone, so neither an interstitial request nor a SelectCall
    // event was sent.
    EXPECT_EQ(NewEvents(), std::vector<std::string>{"ButtonClick(ButtonName=UIVideoCallContactCell_Select)"});
}

TEST_F(PanelVideoCallContactTest, BackGoesToTheHomeScreenByItsName) {
    Tap("Canvas/PanelVideoCallContact/Header/Back");
    const auto sent = NewEvents();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), "ButtonClick(ButtonName=PanelVideoCallContact_Back)");
    EXPECT_EQ(Plays("click"), 1);
    // The home panel may be absent from the scene under test. The registry's warning tells which
    // case applies, and the expected screen follows from it.
    const bool hasHome = Logged().Texts(LogLevel::Warning) != std::vector<std::string>{"PanelHome not register"};
    if (hasHome) EXPECT_EQ(Shown(), Screens{"PanelHome"});
    else EXPECT_EQ(Shown(), Screens{"PanelVideoCallContact"});
}

}  // namespace
