/*
 * Runs whole video calls on the shared call scene, from ringing to the call-ended screen, with
 * scripted cameras, permission answers, clips and clock. Most checks read the scene objects, the
 * player and the camera feed after stepping frames, because the clip, the first camera picture and
 * the release of the player all arrive over time. Tests that make several calls in a row hang up
 * and leave the end screen before the next one starts. Counts taken from running logs are compared
 * with a baseline from the same test.
 */
#include "phone/calls/PanelVideoCall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/object/Documents.h"
#include "services/ads/AdsManager.h"
#include "phone/calls/testkit/CallSceneTest.h"

namespace {

using engine::LogLevel;
using engine::Permissions;
using Screens = std::vector<std::string>;

constexpr const char* kCamera = "Canvas/PanelVideoCall/VideoCall/Camera";

class PanelVideoCallTest : public CallSceneTest {
protected:
    // Rings and accepts without going through the contact list, so it also works for a character
    // that has no cell there.
    void StartCall(CharacterInfoSO* character) {
        RingAsFakeCall(character);
        Accept();
    }
    // Frames until the camera's first picture came in.
    void UntilPicture() { ASSERT_TRUE(RunUntil([this] { return call->WebCam() && call->WebCam()->HasPicture(); }, 30)); }
    // Frames until both sides of the call show.
    void UntilConnected() {
        // The order does not matter: both conditions last once reached, so waiting for the picture
        // first cannot miss the start of the clip.
        UntilPicture();
        ASSERT_TRUE(RunUntil([this] { return Player()->IsPlaying(); }, 30));
    }
    static std::string SpriteAt(const std::string& path) {
        auto* sprite = At(path)->GetComponent<engine::ui::Image>()->GetSprite();
        // A missing sprite reads as "none", so a failed comparison prints a name instead of
        // dereferencing null.
        return sprite ? sprite->GetName() : "none";
    }
    int PlayerCalls(const std::string& entry) const {
        const auto& log = Player()->CallLog();
        // Counts exact entries over the whole log, so a caller interested in one call subtracts a
        // count taken before it.
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }
};

TEST_F(PanelVideoCallTest, ACallPlaysTheFirstClipBesideTheFrontCamera) {
    StartCall(orla);
    EXPECT_EQ(Player()->GetUrl(), RootUrl() + orla->VideoLinks().front());
    EXPECT_TRUE(Active("Canvas/PanelVideoCall/Loading"));
    EXPECT_EQ(Timer(), "00:00");
    // Comparing the whole list proves that the camera was asked for once and nothing else was.
    EXPECT_EQ(Permissions::Requests(), std::vector<std::string>{Permissions::kCamera});
    UntilPicture();
    ASSERT_TRUE(RunUntil([this] { return Player()->IsPlaying(); }, 10));
    // One more frame after the player reports playing gives the panel time to notice and take the
    // loading image away.
    Frame();
    EXPECT_FALSE(Active("Canvas/PanelVideoCall/Loading"));
    EXPECT_TRUE(Active(kCamera));
    // Camera 1 is the front-facing one of the scene's default devices; Camera 0 faces the other
    // way.
    EXPECT_EQ(call->WebCam()->DeviceName(), "Camera 1");
    EXPECT_TRUE(call->WebCam()->IsPlaying());
    EXPECT_EQ(SpriteAt("Canvas/PanelVideoCall/Buttons/Mic"), "icon_mic_on");
    EXPECT_EQ(SpriteAt("Canvas/PanelVideoCall/Buttons/Video"), "icon_video_on");
    EXPECT_FALSE(AdsManager::Instance()->IsCanShowAOAWhenBackToGame());
    EXPECT_EQ(Logged().Count(LogLevel::Warning), 0);
}

// The minutes part runs 00 to 59: an hour-long call starts over at 00.
TEST_F(PanelVideoCallTest, TheTimerShowsMinutesAndSecondsOfTheCall) {
    StartCall(orla);
    // Every case is an offset from this one reading, so the cases do not add up and their order is
    // free.
    const engine::DateTime start = engine::Clock::Get().UtcNow();
    struct Case {
        double seconds;
        const char* shown;
    };
    // The last case is 3660 s, which is 61 minutes and 0 seconds; 61 modulo 60 leaves 1, hence
    // 01:00 again.
    for (const Case c : {Case{59, "00:59"}, Case{60, "01:00"}, Case{3599, "59:59"}, Case{61 * 60, "01:00"}}) {
        TestClock().SetUtc(start.AddSeconds(c.seconds));
        // The frame is kept to a millisecond so that its own step cannot carry the timer into the
        // next second.
        Frame(0.001);
        EXPECT_EQ(Timer(), c.shown) << c.seconds;
    }
}

// The call ends 0.7 s after the clip's end; a hang-up within those 0.7 s ends it once.
TEST_F(PanelVideoCallTest, AClipThatEndsOpensTheEndScreen0_7SecondsLaterOnce) {
    for (bool hangUp : {false, true}) {
        SCOPED_TRACE(hangUp ? "hung up meanwhile" : "left to end");
        // A 2 s clip keeps the wait for its end short.
        AddClip(orla->VideoLinks().front(), 2);
        Tap(CellPath(orla));
        Accept();
        // Taken after the call was accepted, so the difference below counts the pauses made by
        // ending this call.
        const int pauses = PlayerCalls("Pause");
        ASSERT_TRUE(RunUntil([this] { return Player()->GetTime() >= 2; }, 400));
        Frame();  // the end-of-clip notice arrives
        // 0.6 s is still inside the 0.7 s delay, so the call screen must be up; the further 0.15 s
        // makes 0.75 s and passes it.
        Run(0.6);
        EXPECT_EQ(Shown(), Screens{"PanelVideoCall"});
        if (hangUp) HangUp();
        else Run(0.15);
        EXPECT_EQ(Shown(), Screens{"PanelEndCall"});
        EXPECT_EQ(TextAt("Canvas/PanelEndCall/Name")->GetText(), "Orla");
        EXPECT_FALSE(call->IsInCall());
        BackFromEnd();
        // Long enough for a delayed end that survived the hang-up to fire: 0.6 s and 1 s together
        // exceed 0.7 s. The end screen would then reopen over the list.
        Run(1);
        EXPECT_EQ(Shown(), Screens{"PanelVideoCallContact"});
        // Ending a call pauses the player, so a difference of one shows that the call ended once
        // in both variants.
        EXPECT_EQ(PlayerCalls("Pause") - pauses, 1);
        EXPECT_FALSE(Player()->IsPlaying());
    }
}

TEST_F(PanelVideoCallTest, HangingUpEndsTheCallAndAsksForAnInterstitial) {
    StartCall(tamsin);
    UntilPicture();
    // Drops the events of ringing and accepting, leaving those that the hang-up causes.
    MarkEvents();
    HangUp();
    EXPECT_EQ(Shown(), Screens{"PanelEndCall"});
    EXPECT_EQ(ended->Character(), tamsin);
    EXPECT_FALSE(call->WebCam());
    // The player is paused at once but stopped a frame later, so the checks on it wait for that
    // frame.
    Frame();
    EXPECT_FALSE(Player()->IsPlaying());
    EXPECT_EQ(Player()->Frame() <= 0, true);
    const auto sent = NewEvents();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "ButtonClick(ButtonName=PanelVideoCall_HangUp)"), sent.end());
    EXPECT_NE(std::find(sent.begin(), sent.end(), "inters_call_show(placement=PanelVideoCall_EndCall, error=)"), sent.end())
        << testing::PrintToString(sent);
}

TEST_F(PanelVideoCallTest, MicOffChangesOnlyTheMicButton) {
    StartCall(orla);
    UntilConnected();
    MarkEvents();
    // Baseline for the click sound, so that the two microphone taps alone are counted.
    const int clicks = Plays("click");
    Tap("Canvas/PanelVideoCall/Buttons/Mic");
    EXPECT_FALSE(call->IsUseMic());
    EXPECT_EQ(SpriteAt("Canvas/PanelVideoCall/Buttons/Mic"), "icon_mic_off");
    EXPECT_EQ(SpriteAt("Canvas/PanelVideoCall/Buttons/Video"), "icon_video_on");
    EXPECT_TRUE(call->WebCam()->IsPlaying());
    EXPECT_TRUE(Player()->IsPlaying());
    EXPECT_TRUE(Active("Canvas/PanelVideoCall/Buttons/SwitchCam"));
    EXPECT_TRUE(Active("Canvas/PanelVideoCall/VideoCall"));
    EXPECT_FALSE(Active("Canvas/PanelVideoCall/AudioCall"));
    Tap("Canvas/PanelVideoCall/Buttons/Mic");
    EXPECT_EQ(SpriteAt("Canvas/PanelVideoCall/Buttons/Mic"), "icon_mic_on");
    // Both taps log the same event: it names the button and says nothing of the new state.
    EXPECT_EQ(NewEvents(), std::vector<std::string>(2, "ButtonClick(ButtonName=PanelVideoCall_Mic)"));
    EXPECT_EQ(Plays("click") - clicks, 2);
}

TEST_F(PanelVideoCallTest, VideoOffStopsTheCameraAndVideoOnStartsTheSameOneAgain) {
    StartCall(orla);
    UntilConnected();
    // Kept to compare identity later: turning the video back on must restart this feed, not open
    // another.
    engine::CameraFeed* camera = call->WebCam();
    Tap("Canvas/PanelVideoCall/Buttons/Video");
    EXPECT_EQ(SpriteAt("Canvas/PanelVideoCall/Buttons/Video"), "icon_video_off");
    EXPECT_FALSE(camera->IsPlaying());
    EXPECT_FALSE(Active("Canvas/PanelVideoCall/Buttons/SwitchCam"));
    EXPECT_FALSE(Active("Canvas/PanelVideoCall/VideoCall"));
    EXPECT_TRUE(Active("Canvas/PanelVideoCall/AudioCall"));
    EXPECT_TRUE(Player()->IsPlaying());  // the clip goes on
    Tap("Canvas/PanelVideoCall/Buttons/Video");
    EXPECT_EQ(call->WebCam(), camera);
    EXPECT_TRUE(camera->IsPlaying());
    EXPECT_TRUE(Active("Canvas/PanelVideoCall/Buttons/SwitchCam"));
    EXPECT_TRUE(Active("Canvas/PanelVideoCall/VideoCall"));
    EXPECT_FALSE(Active("Canvas/PanelVideoCall/AudioCall"));
    EXPECT_EQ(NewEvents().back(), "ButtonClick(ButtonName=PanelVideoCall_Video)");
}

TEST_F(PanelVideoCallTest, SwitchingTakesTheOtherFacingCameraOrNoneWhenThereIsNone) {
    StartCall(orla);
    UntilPicture();
    Tap("Canvas/PanelVideoCall/Buttons/SwitchCam");
    ASSERT_TRUE(call->WebCam());
    EXPECT_EQ(call->WebCam()->DeviceName(), "Camera 0");
    EXPECT_TRUE(call->WebCam()->IsPlaying());
    Tap("Canvas/PanelVideoCall/Buttons/SwitchCam");
    EXPECT_EQ(call->WebCam()->DeviceName(), "Camera 1");

    // With a single front camera there is nothing to switch to. The call is ended and begun anew
    // so that it starts from the changed device list.
    engine::CameraFeed::SetDevices({{"Selfie", true}});
    HangUp();
    BackFromEnd();
    StartCall(orla);
    UntilPicture();
    Tap("Canvas/PanelVideoCall/Buttons/SwitchCam");
    // No camera matches the rear-facing choice, so the feed is dropped and its picture hidden. The
    // facing choice has still flipped, which is why the next tap finds the front camera again.
    EXPECT_FALSE(call->WebCam());
    EXPECT_FALSE(Active(kCamera));
    Tap("Canvas/PanelVideoCall/Buttons/SwitchCam");
    ASSERT_TRUE(call->WebCam());
    EXPECT_EQ(call->WebCam()->DeviceName(), "Selfie");
    EXPECT_TRUE(Active(kCamera));
    EXPECT_EQ(NewEvents().back(), "ButtonClick(ButtonName=PanelVideoCall_SwitchCam)");
}

TEST_F(PanelVideoCallTest, ADeniedCameraLeavesTheCallWithoutAPictureUntilAskedAgainAndGranted) {
    Permissions::Script(Permissions::kCamera, engine::PermissionAnswer::Denied);
    StartCall(orla);
    // The call runs on without the permission: two seconds later the timer shows 00:02 and the
    // clip plays.
    Run(2);
    EXPECT_EQ(Logged().Texts(LogLevel::Warning), std::vector<std::string>{"Permission android.permission.CAMERA Denied"});
    EXPECT_FALSE(call->WebCam());
    EXPECT_FALSE(Active(kCamera));
    EXPECT_EQ(Timer(), "00:02");
    EXPECT_TRUE(Player()->IsPlaying());
    Tap("Canvas/PanelVideoCall/Buttons/SwitchCam");  // nothing to switch to without the permission
    Tap("Canvas/PanelVideoCall/Buttons/SwitchCam");
    EXPECT_FALSE(call->WebCam());
    EXPECT_FALSE(Active(kCamera));
    EXPECT_EQ(Logged().Count(LogLevel::Error), 0);
    HangUp();
    BackFromEnd();

    Permissions::Script(Permissions::kCamera, engine::PermissionAnswer::Granted);
    StartCall(orla);
    UntilPicture();
    EXPECT_TRUE(Active(kCamera));
    // Two questions for two calls: a denial is not remembered as final, so the second call asked
    // again.
    EXPECT_EQ(Permissions::Requests().size(), 2u);
    HangUp();
    BackFromEnd();

    StartCall(orla);  // held now: no question, the camera at once
    // Checked without stepping to a first picture, since a permission already held lets the feed
    // open as the call starts.
    EXPECT_TRUE(call->WebCam());
    EXPECT_EQ(Permissions::Requests().size(), 2u);
}

TEST_F(PanelVideoCallTest, ACallThatEndsWhileTheCameraQuestionIsOpenOpensNoCamera) {
    // The last argument holds the answer back, so that the hang-up comes before it.
    Permissions::Script(Permissions::kCamera, engine::PermissionAnswer::Granted, 30);
    StartCall(orla);
    HangUp();
    Run(1);
    // Confirms that the grant did arrive. Without this check, the missing camera below could
    // simply mean an unanswered question.
    EXPECT_TRUE(Permissions::HasUserAuthorized(Permissions::kCamera));
    EXPECT_FALSE(call->WebCam());
    EXPECT_FALSE(Active(kCamera));
}

// The picture keeps the camera's ratio, is flipped when the camera mirrors it and turned
// against the camera's rotation; a camera that reports no height keeps what the placeholder gave.
TEST_F(PanelVideoCallTest, TheCameraPictureFollowsTheCamerasSizeMirroringAndRotation) {
    struct Case {
        int width, height;
        bool mirrored;
        int rotation;
        float ratio, scaleY, angle;
    };
    // Until its first picture a camera shows the 16 x 9 placeholder, unmirrored and unturned.
    const float placeholder = 16.0f / 9;
    // The expected angle is -90 minus the camera's rotation: 90 gives -180, and 270 gives -360,
    // which is 0. In the last case the height is 0, so the camera's mirroring and rotation are
    // ignored too and the placeholder's values stay: ratio 16/9, scale 1 and angle -90.
    for (const Case c : {Case{1280, 720, false, 90, 1280.0f / 720, 1, -180}, Case{640, 480, true, 270, 640.0f / 480, -1, 0},
                         Case{1280, 0, true, 90, placeholder, 1, -90}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " rotated " << c.rotation);
        engine::CameraFeed::SetDevices({{"Selfie", true, c.width, c.height, c.mirrored, c.rotation, 1}});
        StartCall(orla);
        UntilPicture();
        Frame();
        auto* picture = At(kCamera);
        EXPECT_FLOAT_EQ(picture->GetComponent<engine::ui::AspectKeeper>()->AspectRatio(), c.ratio);
        EXPECT_FLOAT_EQ(picture->GetTransform()->LocalScale().y, c.scaleY);
        // A quaternion and its negation describe the same rotation, so the absolute dot product is
        // compared with 1.
        EXPECT_NEAR(std::abs(engine::Quaternion::Dot(picture->GetTransform()->LocalRotation(),
                                                     engine::Quaternion::Euler(0, 0, c.angle))),
                    1, 1e-4);
        HangUp();
        BackFromEnd();
    }
}

// Another screen shown during the call ends it without the call-ended screen: nothing of the
// call goes on unseen.
TEST_F(PanelVideoCallTest, AHideThroughTheRegistryStopsTheClipAndTheCamera) {
    StartCall(orla);
    UntilPicture();
    engine::CameraFeed* camera = call->WebCam();
    // Opening a chat replaces the call screen without pressing hang-up, so the end of the call has
    // to come from the hide itself.
    Open(tamsin);
    Frame();
    EXPECT_FALSE(call->IsInCall());
    EXPECT_FALSE(Player()->IsPlaying());
    EXPECT_FALSE(camera->IsPlaying());
    // Runs past the clip's full length and the 0.7 s delay, so an end-of-clip handler left
    // attached would have opened the call-ended screen over the chat.
    Run(kClipSeconds + 2);
    EXPECT_EQ(Shown(), Screens{"PanelChat"});
    EXPECT_EQ(Timer(), "00:00");
}

TEST_F(PanelVideoCallTest, ACharacterWithoutClipsIsCalledWithTheLoadingImageLeftOn) {
    // The asset sets just an id and a name, which leaves the list of video links empty.
    auto assets = engine::Documents::LoadAssets(
        {{"Quiet", nlohmann::json::parse(R"({"type": "CharacterInfoSO", "name": "Quiet", "fields": {"_id": 91, "_name": "Quiet"}})")}});
    auto* quiet = dynamic_cast<CharacterInfoSO*>(assets.at(0));
    StartCall(quiet);
    Run(2);
    EXPECT_EQ(Logged().Texts(LogLevel::Warning),
              std::vector<std::string>{"PanelVideoCall: Quiet has no clip; the call goes on without one"});
    // The loading image waits for the player to play, which never happens here, while the timer
    // and camera work without it.
    EXPECT_TRUE(Active("Canvas/PanelVideoCall/Loading"));
    EXPECT_FALSE(Player()->IsPlaying());
    EXPECT_EQ(Timer(), "00:02");
    EXPECT_TRUE(Active(kCamera));
    HangUp();
    EXPECT_EQ(Shown(), Screens{"PanelEndCall"});
    EXPECT_EQ(TextAt("Canvas/PanelEndCall/Name")->GetText(), "Quiet");
}

}  // namespace
