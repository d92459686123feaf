/*
 * Drives PanelPlayGame inside the PlayGameSceneTest scene. Each case opens the panel, starts a
 * call from the list or directly through ShowCallInGame, and then checks which objects are active
 * and what the clip player, the camera or the ad switch is doing. Time moves only where a test
 * runs it, so checks before and after a Run or a Frame tell immediate effects from delayed ones.
 * MarkEvents comes right before the actions whose logged events are compared, to leave earlier
 * ones out.
 */
#include "phone/calls/PanelPlayGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "phone/calls/testkit/PlayGameSceneTest.h"
#include "services/ads/AdsManager.h"

namespace {

using Screens = std::vector<std::string>;

class PanelPlayGameTest : public PlayGameSceneTest {};

// One pass through the whole screen: every stage starts from the state the previous one left, so
// the steps depend on their order.
TEST_F(PanelPlayGameTest, ACallWhilePlayingGoesFromTheListToTheCornerToFullScreenAndBack) {
    Open();
    EXPECT_EQ(Shown(), Screens{"PanelPlayGame"});
    EXPECT_TRUE(Active(Under("SelectCall")));
    EXPECT_TRUE(Active("Canvas/PanelPlayGame/Fade"));
    EXPECT_FALSE(Active(Under("CallInGame")));
    // The list shows the call list in its order.
    const auto& callers = CharacterConfig::I()->CharacterInfoCalls();
    const auto& cells = play->SelectCall()->Cells();
    // The list may have fewer cells than there are callers but not more. The test has to stop here
    // otherwise, because the loop indexes the callers by cell number.
    ASSERT_LE(cells.size(), callers.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i]->Character(), callers[i].Get());
        // Cells are counted from 0 in the vector but from 1 in the scene, so cells[0] is the
        // object Cell1.
        EXPECT_EQ(TextAt(Under("SelectCall/Grid/Cell" + std::to_string(i + 1) + "/Name"))->GetText(), callers[i]->Name());
    }
    auto* content = At("Canvas/PanelPlayGame/Content")->GetComponent<engine::ui::CanvasGroup>();
    EXPECT_LT(content->GetAlpha(), 0.2f);  // fading in
    // 0.35 seconds is just past kContentFadeSeconds, 0.3, so the fade has ended and alpha is
    // exactly 1.
    Run(0.35);
    EXPECT_FLOAT_EQ(content->GetAlpha(), 1);

    // Caller(true) picks a caller whose selection brings an interstitial, as the first expected
    // event below shows; the last test uses Caller(false) for a locked one.
    CharacterInfoSO* caller = Caller(true);
    CallFromList(caller);
    UICallInGame* inGame = play->CallInGame();
    EXPECT_TRUE(inGame->IsInCall());
    EXPECT_EQ(inGame->Character(), caller);
    EXPECT_FALSE(Active(Under("SelectCall")));
    EXPECT_FALSE(Active("Canvas/PanelPlayGame/Fade"));
    // In the corner, with the corner controls, the clip playing and the front camera beside it.
    EXPECT_FALSE(Container()->IsVideoCallFullScreen());
    auto* window = Container()->VideoCallRT();
    // Equal anchors at (0, 1) pin the window to the top-left corner, so the size is a fixed 180 by
    // 320 and the offset means 150 to the right and 400 down.
    EXPECT_EQ(window->AnchorMin(), engine::Vector2(0, 1));
    EXPECT_EQ(window->AnchorMax(), engine::Vector2(0, 1));
    EXPECT_EQ(window->Size(), engine::Vector2(180, 320));
    EXPECT_EQ(window->AnchorOffset(), engine::Vector2(150, -400));
    EXPECT_TRUE(Active(Under("CallInGame/ContainerBottom")));
    EXPECT_FALSE(Active(Under("CallInGame/BottomBoard")));
    EXPECT_FALSE(Active(Under("CallInGame/SuggestGame")));
    EXPECT_EQ(ClipPlayer()->GetUrl(), RootUrl() + caller->VideoLinks().front());
    EXPECT_TRUE(ClipPlayer()->IsLooping());
    EXPECT_TRUE(Active(std::string(kWindow) + "/VideoCall/Clip"));
    EXPECT_FALSE(Active(std::string(kWindow) + "/Background"));
    EXPECT_FALSE(Active(std::string(kWindow) + "/Cover"));
    EXPECT_FALSE(Active(std::string(kWindow) + "/Loading"));
    EXPECT_TRUE(camera->CamAvailable());
    EXPECT_TRUE(camera->IsFront());
    // For a selection the interstitial event comes before the button's own event; for the back
    // buttons further down it is the other way round.
    EXPECT_EQ(NewEvents(), (std::vector<std::string>{"inters_call_show(placement=SelectCall_Game, error=)",
                                                      "SelectCall_Game(NameChar=" + caller->GetName() + ")"}));

    // The game is over: full screen with the suggestions and the bottom ad zone.
    play->FinishGame();
    EXPECT_TRUE(Container()->IsVideoCallFullScreen());
    EXPECT_EQ(window->AnchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(window->AnchorMax(), engine::Vector2(1, 1));
    // With the anchors spread from (0, 0) to (1, 1) the window follows its parent, and a size of
    // (0, 0) means no difference from it, not an empty window.
    EXPECT_EQ(window->Size(), engine::Vector2(0, 0));
    EXPECT_FLOAT_EQ(WindowScale(), 1.1f);
    EXPECT_TRUE(Active(Under("CallInGame/BottomBoard")));
    EXPECT_TRUE(Active(Under("CallInGame/SuggestGame")));
    EXPECT_FALSE(Active(Under("CallInGame/ContainerBottom")));
    // A suggested game: back into the corner.
    play->PlaySuggestGame();
    EXPECT_FALSE(Container()->IsVideoCallFullScreen());
    EXPECT_TRUE(Active(Under("CallInGame/ContainerBottom")));

    // Hanging up stops the clip and the camera; the window stays.
    MarkEvents();
    Tap(Under("CallInGame/ContainerBottom/HangUp"));
    EXPECT_FALSE(inGame->IsInCall());
    // The camera has to be let go within the tap itself, while the clip is given one frame to
    // stop.
    EXPECT_FALSE(camera->CamAvailable());
    Frame();
    EXPECT_FALSE(ClipPlayer()->IsPlaying());
    EXPECT_TRUE(Active(Under("CallInGame")));
    EXPECT_FALSE(Container()->IsVideoCallFullScreen());
    EXPECT_EQ(NewEvents(), (std::vector<std::string>{"ButtonClick(ButtonName=PanelPlayGame_HangUp)"}));

    // Back: the home screen, then the game menu over it; the menu's back only hides the menu.
    MarkEvents();
    Tap(Under("Back"));
    // Leaving happens in the interstitial's callback, so some time is run before the screens are
    // checked.
    Run(0.5);
    EXPECT_EQ(Shown(), Screens{"PanelMenuGame"});
    EXPECT_FALSE(Active(Under("CallInGame")));
    EXPECT_FALSE(Active(Under("SelectCall")));
    EXPECT_EQ(NewEvents(), (std::vector<std::string>{"ButtonClick(ButtonName=PanelPlayGame_Back)",
                                                      "inters_call_show(placement=PanelPlayGame_Back, error=)"}));
    MarkEvents();
    Tap("Canvas/PanelMenuGame/Header/Back");
    Run(0.5);
    EXPECT_EQ(Shown(), Screens{});
    EXPECT_EQ(NewEvents(), (std::vector<std::string>{"ButtonClick(ButtonName=PanelMenuGame_Back)",
                                                      "inters_call_show(placement=PanelMenuGame_Back, error=)"}));
}

// Here nobody hangs up first: the back button has to end the running call itself before it hides
// the window.
TEST_F(PanelPlayGameTest, LeavingByTheBackButtonDuringACallLetsGoOfTheClipAndTheCamera) {
    Open();
    CallFromList(Caller(true));
    // Without a camera that was really open, the checks after the tap would pass and prove
    // nothing.
    ASSERT_TRUE(camera->CamAvailable());
    Tap(Under("Back"));
    Run(0.5);
    EXPECT_FALSE(play->CallInGame()->IsInCall());
    EXPECT_FALSE(camera->CamAvailable());
    EXPECT_FALSE(ClipPlayer()->IsPlaying());
    // The video call screen can have the front camera again.
    auto other = engine::CameraFeed::Create(camera->BackCam()->DeviceName());
    other->Play();
    EXPECT_TRUE(other->IsPlaying());
}

TEST_F(PanelPlayGameTest, TheCallButtonsSwitchTheCardTheCameraAndTheSprites) {
    Open();
    CallFromList(Caller(true));
    // The window goes to full screen first, because the caller's card is expected there when the
    // video is off. The bottom controls are hidden in that mode, so the test calls the handlers
    // directly instead of tapping.
    play->FinishGame();
    const std::string buttons = Under("CallInGame/ContainerBottom/");
    auto* mic = At(buttons + "Mic")->GetComponent<engine::ui::Image>();
    auto* video = At(buttons + "Video")->GetComponent<engine::ui::Image>();
    UICallInGame* inGame = play->CallInGame();
    MarkEvents();

    inGame->Mic_OnClick();
    EXPECT_FALSE(inGame->IsUseMic());
    EXPECT_EQ(mic->GetSprite()->GetName(), "icon_mic_off");
    inGame->Mic_OnClick();
    EXPECT_EQ(mic->GetSprite()->GetName(), "icon_mic_on");

    // Video off in full screen: the caller's card instead of the clip, the camera closed.
    inGame->Video_OnClick();
    EXPECT_EQ(video->GetSprite()->GetName(), "icon_video_off");
    EXPECT_FALSE(Active(std::string(kWindow) + "/VideoCall"));
    EXPECT_TRUE(Active(std::string(kWindow) + "/AudioCall"));
    EXPECT_EQ(TextAt(std::string(kWindow) + "/AudioCall/Name")->GetText(), inGame->Character()->Name());
    // The button's own flag is read because its parent ContainerBottom is already hidden in full
    // screen; not being visible would say nothing about the video switch.
    EXPECT_FALSE(At(buttons + "SwitchCam")->IsActiveSelf());
    EXPECT_FALSE(camera->CamAvailable());
    // Video on: the clip again, and the front camera once more.
    inGame->Video_OnClick();
    Frame();
    EXPECT_TRUE(Active(std::string(kWindow) + "/VideoCall/Clip"));
    EXPECT_FALSE(Active(std::string(kWindow) + "/AudioCall"));
    EXPECT_TRUE(camera->CamAvailable());
    EXPECT_TRUE(camera->IsFront());

    // Switching walks the device list: the back camera after the front one, then the front.
    inGame->SwitchCam_OnClick();
    EXPECT_FALSE(camera->IsFront());
    EXPECT_FALSE(inGame->IsUseCamFront());
    inGame->SwitchCam_OnClick();
    EXPECT_TRUE(camera->IsFront());
    // Each press logs one event whichever way it switches, so two presses of each of the three
    // buttons give six entries in the order of the presses.
    EXPECT_EQ(NewEvents(), (std::vector<std::string>{
                               "ButtonClick(ButtonName=PanelPlayGame_Mic)", "ButtonClick(ButtonName=PanelPlayGame_Mic)",
                               "ButtonClick(ButtonName=PanelPlayGame_Video)", "ButtonClick(ButtonName=PanelPlayGame_Video)",
                               "ButtonClick(ButtonName=PanelPlayGame_SwitchCam)",
                               "ButtonClick(ButtonName=PanelPlayGame_SwitchCam)"}));
}

TEST_F(PanelPlayGameTest, AClipThatFailsLeavesTheCallerBackgroundAndTheCallOpen) {
    Open();
    CharacterInfoSO* caller = Caller(true);
    // The clip is taken out of the catalogue before the call starts, so the address the call asks
    // for leads to no footage.
    engine::FootageCatalog::Remove(RootUrl() + caller->VideoLinks().front());
    play->ShowCallInGame(caller);
    // Loading: the background under the cover until the clip plays.
    EXPECT_TRUE(Active(std::string(kWindow) + "/Cover"));
    EXPECT_TRUE(Active(std::string(kWindow) + "/Loading"));
    EXPECT_TRUE(Active(std::string(kWindow) + "/Background"));
    // The same objects are checked again once the failure has come through: the cover and the
    // loading sign must go, while the background stays in place of the clip.
    Run(1);
    EXPECT_TRUE(play->CallInGame()->IsInCall());
    EXPECT_FALSE(Active(std::string(kWindow) + "/Cover"));
    EXPECT_FALSE(Active(std::string(kWindow) + "/Loading"));
    EXPECT_TRUE(Active(std::string(kWindow) + "/Background"));
    EXPECT_FALSE(Active(std::string(kWindow) + "/VideoCall/Clip"));
    EXPECT_EQ(At(std::string(kWindow) + "/Background")->GetComponent<engine::ui::Image>()->GetSprite(), caller->SprBG());
}

TEST_F(PanelPlayGameTest, ANewCallStartedAsTheLastOneEndsKeepsItsClip) {
    Open();
    CharacterInfoSO* caller = Caller(true);
    CallFromList(caller);
    UICallInGame* inGame = play->CallInGame();
    // No frame passes between the end of the first call and the start of the second, with the same
    // caller and the same player. Anything the first call left for a later frame would therefore
    // hit the second call's clip.
    inGame->EndCall();
    play->ShowCallInGame(caller);
    // The clip has to be playing before the wait below means anything; a late stop would show up
    // in that half second.
    ASSERT_TRUE(RunUntil([this] { return ClipPlayer()->IsPlaying(); }, 120));
    Run(0.5);
    EXPECT_TRUE(ClipPlayer()->IsPlaying());
    EXPECT_TRUE(inGame->IsInCall());
}

TEST_F(PanelPlayGameTest, BackFromTheBackgroundDuringACallAppOpenAdsMayShowAfterASecond) {
    Open();
    AdsManager* ads = AdsManager::Instance();
    ASSERT_NE(ads, nullptr);
    EXPECT_FALSE(ads->IsCanShowAOAWhenBackToGame());  // the list keeps them away
    // A locked caller: no interstitial, whose end would let app-open ads back.
    CallFromList(Caller(false));
    // The switch must still be off here, so that finding it on at the end can only come from the
    // return to the app.
    ASSERT_FALSE(ads->IsCanShowAOAWhenBackToGame());
    engine::Engine::Background(10);
    Frame();
    // The two runs bracket the one-second delay: still off after 0.9 seconds, on after 0.9 + 0.2 =
    // 1.1 seconds.
    Run(0.9);
    EXPECT_FALSE(ads->IsCanShowAOAWhenBackToGame());
    Run(0.2);
    EXPECT_TRUE(ads->IsCanShowAOAWhenBackToGame());
}

}  // namespace
