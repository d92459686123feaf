#include "phone/calls/PanelIncomingCall.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/AndroidSystem.h"
#include "phone/calls/testkit/CallSceneTest.h"

namespace {

using engine::LogLevel;
using Screens = std::vector<std::string>;

class PanelIncomingCallTest : public CallSceneTest {};

TEST_F(PanelIncomingCallTest, RingingShowsTheCallerOverTheScreenBeforeWithTheRingtone) {
    ASSERT_EQ(Shown(), Screens{"PanelVideoCallContact"});
    RingAsFakeCall(tamsin);
    EXPECT_EQ(Shown(), Screens{"PanelIncomingCall"});
    EXPECT_EQ(ringing->Caller(), tamsin);
    EXPECT_EQ(TextAt("Canvas/PanelIncomingCall/Name")->GetText(), "Tamsin");
    EXPECT_EQ(At("Canvas/PanelIncomingCall/Avatar")->GetComponent<engine::ui::Image>()->GetSprite(), tamsin->SprAvatar());
    EXPECT_EQ(At("Canvas/PanelIncomingCall/Background")->GetComponent<engine::ui::Image>()->GetSprite(), tamsin->SprBG());
    EXPECT_EQ(Plays("ring"), 1);
    EXPECT_TRUE(RingtonePlays());
    // An override panel: the screen it rang over stays the one to go back to.
    EXPECT_EQ(registry->PrePanel(), list);

    ringing->Hide();
    EXPECT_FALSE(RingtonePlays());
    EXPECT_EQ(ringing->Ringtone(), AudioCueKey::Invalid);
}

TEST_F(PanelIncomingCallTest, ARingOverARingLeavesOneRingtone) {
    RingAsFakeCall(tamsin);
    RingAsFakeCall(orla);
    EXPECT_EQ(Plays("ring"), 2);
    Decline();
    EXPECT_FALSE(RingtonePlays());
}

// Every 2.5 s of game time while it rings: a vibration of 1 s unless the haptic switch is off,
// a flashlight blink (two torch toggles) unless the flash switch is off.
TEST_F(PanelIncomingCallTest, TheRingLoopVibratesAndBlinksByTheirSwitches) {
    struct Case {
        bool haptic, flash;
        int vibrations, toggles;
    };
    for (const Case c : {Case{true, true, 3, 6}, Case{false, true, 0, 6}, Case{true, false, 3, 0}, Case{false, false, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "haptic " << c.haptic << ", flash " << c.flash);
        data->SaveData().IsHaptic = c.haptic;
        data->SaveData().IsFlash = c.flash;
        engine::Haptics::Reset();
        const int toggles = engine::AndroidSystem::TorchToggles();
        RingAsFakeCall(orla);
        Run(5.4);  // rings at once, at 2.5 s and at 5 s
        EXPECT_EQ(Vibrations(), c.vibrations);
        EXPECT_EQ(engine::AndroidSystem::TorchToggles() - toggles, c.toggles);
        for (auto& h : engine::Haptics::Calls())
            if (h.kind == engine::HapticCall::Kind::Constant) {
                EXPECT_FLOAT_EQ(h.amplitude, 1);
                EXPECT_FLOAT_EQ(h.frequency, 1);
                EXPECT_FLOAT_EQ(h.duration, 1);
            }
        Decline();
        Run(5);  // the loop sees the screen hidden and ends
        EXPECT_EQ(Vibrations(), c.vibrations);
        EXPECT_EQ(engine::AndroidSystem::TorchToggles() - toggles, c.toggles);
    }
}

TEST_F(PanelIncomingCallTest, DecliningAFakeCallWithAChatOpenOpensTheChatWithTheCaller) {
    Open(orla);
    RingAsFakeCall(tamsin);
    Decline();
    EXPECT_EQ(Shown(), Screens{"PanelChat"});
    EXPECT_EQ(chat->Character(), tamsin);
    EXPECT_EQ(TextAt("Canvas/PanelChat/Header/Name")->GetText(), "Tamsin");
    EXPECT_FALSE(RingtonePlays());
    EXPECT_EQ(NewEvents(), (std::vector<std::string>{"PanelIncomingCall_Off()", "ButtonClick(ButtonName=PanelIncomingCall_Off)",
                                                      "inters_call_show(placement=PanelIncomingCall_CallOff, error=)"}));
    EXPECT_EQ(Plays("click"), 1);
    EXPECT_EQ(LightHaptics(), 1);
}

TEST_F(PanelIncomingCallTest, DecliningReturnsToTheScreenTheCallRangOver) {
    // A chat left by its back button no longer takes the declined caller.
    Open(orla);
    Tap("Canvas/PanelChat/Header/Back");
    ASSERT_FALSE(chat->IsPreShow());
    ASSERT_EQ(Shown(), Screens{"PanelVideoCallContact"});

    Tap(CellPath(orla));  // rung from the list
    ASSERT_EQ(Shown(), Screens{"PanelIncomingCall"});
    Decline();
    EXPECT_EQ(Shown(), Screens{"PanelVideoCallContact"});

    RingAsFakeCall(tamsin);  // rung over the list by the fake calls
    Decline();
    EXPECT_EQ(Shown(), Screens{"PanelVideoCallContact"});
}

// The home screen is found by its type's name; the scene may not hold it yet.
TEST_F(PanelIncomingCallTest, DecliningAFakeCallOverTheHomeScreenReturnsToIt) {
    registry->ShowByKey("PanelHome", {});
    if (Shown() != Screens{"PanelHome"}) GTEST_SKIP() << "the game scene has no home screen";
    Frame();
    RingAsFakeCall(tamsin);
    Decline();
    EXPECT_EQ(Shown(), Screens{"PanelHome"});
}

TEST_F(PanelIncomingCallTest, TheChatsCallButtonRingsTheCharacterChattedWith) {
    Open(tamsin);
    Tap("Canvas/PanelChat/Header/Call");
    EXPECT_EQ(Shown(), Screens{"PanelIncomingCall"});
    EXPECT_EQ(ringing->Caller(), tamsin);
    EXPECT_EQ(TextAt("Canvas/PanelIncomingCall/Name")->GetText(), "Tamsin");
    Decline();  // the chat is still open: back to it
    EXPECT_EQ(Shown(), Screens{"PanelChat"});
    EXPECT_EQ(chat->Character(), tamsin);
    EXPECT_EQ(Logged().Count(LogLevel::Warning), 0);
}

TEST_F(PanelIncomingCallTest, AcceptingOpensTheVideoCallWithTheCaller) {
    RingAsFakeCall(tamsin);
    Accept();
    EXPECT_EQ(Shown(), Screens{"PanelVideoCall"});
    EXPECT_EQ(call->Character(), tamsin);
    EXPECT_TRUE(call->IsInCall());
    EXPECT_EQ(TextAt("Canvas/PanelVideoCall/Header/Name")->GetText(), "Tamsin");
    EXPECT_EQ(Player()->GetUrl(), RootUrl() + tamsin->VideoLinks().front());
    EXPECT_FALSE(RingtonePlays());
    EXPECT_EQ(NewEvents(), (std::vector<std::string>{"PanelIncomingCall_On()", "ButtonClick(ButtonName=PanelIncomingCall_On)"}));
}

}  // namespace
