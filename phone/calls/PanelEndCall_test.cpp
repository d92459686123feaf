/*
 * Plays whole calls through the scene's own buttons and checks where the end screen leads: back to
 * an open chat, or to the list when no chat is open. It also checks that the rating pop-up is
 * requested as the screen appears.
 */
#include "phone/calls/PanelEndCall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "phone/calls/testkit/CallSceneTest.h"

namespace {

using Screens = std::vector<std::string>;

class PanelEndCallTest : public CallSceneTest {};

TEST_F(PanelEndCallTest, BackAfterACallFromAChatReopensThatChatWithTheCharacter) {
    Open(tamsin);
    Tap("Canvas/PanelChat/Header/Call");
    Accept();
    HangUp();
    ASSERT_EQ(Shown(), Screens{"PanelEndCall"});
    EXPECT_EQ(TextAt("Canvas/PanelEndCall/Name")->GetText(), "Tamsin");
    EXPECT_EQ(At("Canvas/PanelEndCall/Avatar")->GetComponent<engine::ui::Image>()->GetSprite(), tamsin->SprAvatar());
    MarkEvents();
    BackFromEnd();
    EXPECT_EQ(Shown(), Screens{"PanelChat"});
    EXPECT_EQ(chat->Character(), tamsin);
    EXPECT_TRUE(chat->IsPreShow());
    const auto sent = NewEvents();
    // Searches for the one report instead of comparing the whole list, because the back button
    // also asks for an interstitial, which can add an event of its own.
    EXPECT_NE(std::find(sent.begin(), sent.end(), "ButtonClick(ButtonName=PanelEndCall_Hide)"), sent.end());
}

TEST_F(PanelEndCallTest, BackAfterACallFromTheListReturnsToTheList) {
    CallFromList(orla);
    HangUp();
    ASSERT_EQ(Shown(), Screens{"PanelEndCall"});
    BackFromEnd();
    EXPECT_EQ(Shown(), Screens{"PanelVideoCallContact"});
    Run(1);  // the end screen's hide runs out and it stays away
    EXPECT_EQ(Shown(), Screens{"PanelVideoCallContact"});
    EXPECT_FALSE(ended->IsShow());
}

TEST_F(PanelEndCallTest, TheEndedCallAsksForTheRatingFirst) {
    // Has to come before the hang-up, since the end screen checks for the rating while it is being
    // shown.
    KX::Rate::RateManager::SetIsRated(false);
    CallFromList(orla);
    HangUp();
    EXPECT_EQ(Shown(), Screens{"PanelEndCall"});
    // The pop-up is open although the line above lists the end screen alone, so it doesn't count
    // among the shown screens.
    EXPECT_TRUE(KX::Rate::RateManager::I()->IsShow());
}

}  // namespace
