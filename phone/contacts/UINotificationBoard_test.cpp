#include "phone/contacts/UINotificationBoard.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "phone/menu/PanelHome.h"
#include "phone/menu/PanelSetting.h"
#include "phone/contacts/testkit/NotificationSceneTest.h"

namespace {

using Screens = std::vector<std::string>;

class UINotificationBoardTest : public NotificationSceneTest {
protected:
    static constexpr float kHidden = 400;
    static constexpr float kShown = -60;
    // One fake message from a character of the message list, shown in the banner.
    void Message(CharacterInfoSO* sender, const std::string& text) {
        board->Setup(sender, text);
        board->Show();
    }
    void TapBanner() { Tap("Canvas/PanelNotification/Banner"); }
};

TEST_F(UINotificationBoardTest, TheBannerShowsThreeAndAHalfSecondsFromItsLastMessage) {
    Message(orla, "first");
    Run(1);
    EXPECT_FLOAT_EQ(BannerY(), kShown);
    EXPECT_EQ(board->Message(), "first");
    Run(1);
    Message(tamsin, "second");  // takes the banner and starts the 3.5 s again
    EXPECT_EQ(board->Sender(), tamsin);
    EXPECT_EQ(board->Message(), "second");
    Run(3.4);
    EXPECT_TRUE(board->IsShow());
    EXPECT_FLOAT_EQ(BannerY(), kShown);
    Run(0.2);
    EXPECT_FALSE(board->IsShow());
    Run(0.4);  // the slide-out takes the move's own time
    EXPECT_FLOAT_EQ(BannerY(), kHidden);
}

TEST_F(UINotificationBoardTest, PuttingTheBannerAwayDropsItsSlideOut) {
    struct Case {
        const char* label;
        std::function<void(UINotificationBoard&)> putAway;
        int framesUntilHidden;
    };
    const Case cases[] = {
        {"Hide", [](UINotificationBoard& b) { b.Hide(); }, 1},
        {"HideImmediate", [](UINotificationBoard& b) { b.HideImmediate(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Message(orla, "hello");
        Run(1);
        c.putAway(*board);
        for (int i = 0; i < c.framesUntilHidden; ++i) Frame();
        EXPECT_FLOAT_EQ(BannerY(), kHidden);
        EXPECT_FALSE(board->IsShow());
        // The dropped slide-out would pull the banner back in to slide it out again at 3.5 s.
        for (int i = 0; i < 60 * 4; ++i) {
            Frame();
            ASSERT_FLOAT_EQ(BannerY(), kHidden) << "frame " << i;
        }
    }
}

TEST_F(UINotificationBoardTest, TheRingingScreenPutsTheBannerAway) {
    Message(orla, "hello");
    Run(0.5);
    RingAsFakeCall(tamsin);
    EXPECT_FLOAT_EQ(BannerY(), kHidden);
    EXPECT_FALSE(board->IsShow());
}

TEST_F(UINotificationBoardTest, TappingTheBannerOpensTheChatWithTheSender) {
    // Over a chat with another character, after the list.
    Open(orla);
    data->SaveChat(tamsin->Id(), "Are you free to talk later?", false);
    Message(tamsin, "Are you free to talk later?");
    Run(0.5);
    MarkEvents();
    TapBanner();
    EXPECT_EQ(Shown(), Screens{"PanelChat"});
    EXPECT_EQ(chat->Character(), tamsin);
    EXPECT_FALSE(board->IsShow());
    Run(0.4);
    EXPECT_FLOAT_EQ(BannerY(), kHidden);
    EXPECT_EQ(Bubbles(), (std::vector<Bubble>{{"Are you free to talk later?", false}}));
    // The screen the banner was tapped over is the one remembered.
    EXPECT_EQ(registry->PrePanel(), chat);
    EXPECT_EQ(NewEvents(), (std::vector<std::string>{"inters_call_show(placement=UINotificationBoard_Select, error=)",
                                                      "ButtonClick(ButtonName=UINotificationBoard_Select)"}));
    EXPECT_EQ(Plays("click"), 1);
    EXPECT_EQ(LightHaptics(), 1);
}

TEST_F(UINotificationBoardTest, TappingTheBannerWithTheSettingsOpenClosesThemAndOpensTheChat) {
    registry->Show<PanelHome>();
    Frame();
    Tap("Canvas/PanelHome/Settings");
    auto* settings = registry->Get<PanelSetting>();
    ASSERT_TRUE(settings->IsShow());
    Message(tamsin, "Hey, are you there?");
    Run(0.5);
    TapBanner();
    Run(0.5);
    EXPECT_FALSE(settings->IsShow());
    EXPECT_EQ(Shown(), Screens{"PanelChat"});
    EXPECT_EQ(chat->Character(), tamsin);
    // The home screen was the screen under the settings.
    EXPECT_EQ(registry->PrePanel(), registry->Get<PanelHome>());
}

}  // namespace
