/*
 * Runs a video player on listed footage in quarter-second frames and checks its state, events,
 * clock and texture writes after each step. A test usually lists footage under an address, has the
 * fixture build a player for it, then alternates player calls with frames. The fixture's counters
 * collect what the player's events report, so they stay unchanged until a frame raises something.
 * Several expectations sit between a call and the next frame on purpose: they separate what takes
 * effect at once from what waits for the frame.
 */
#include "engine/media/VideoPlayer.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "engine/object/SceneObject.h"
#include "engine/testkit/EngineTest.h"

namespace engine {
namespace {

// A quarter is exact in binary, so sums of frames can be compared exactly; four frames make one
// second.
constexpr float kFrame = 0.25f;
const std::string kRoot = "https://footage.test/clips/";

class VideoPlayerTest : public EngineTest {
protected:
    // Subscribes before the test can call Play, so the first event is counted too. Every player
    // made in one test reports to the same counters, and each call replaces the fixture's texture.
    VideoPlayer* MakePlayer(const std::string& url) {
        _texture = RenderTarget::Make(720, 1280);
        auto* p = SceneObject::Create("Screen")->AddComponent<VideoPlayer>();
        p->SetPlayOnCreate(false);
        p->SetTarget(_texture.get());
        p->SetUrl(url);
        p->Started += [this](VideoPlayer*) { _started++; };
        // Counted as an end because the event is also raised when a clip that does not loop
        // finishes.
        p->Looped += [this](VideoPlayer*) { _ends++; };
        p->Failed += [this](VideoPlayer*, const std::string& m) { _errors.push_back(m); };
        return p;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame(kFrame);
    }
    // The clip starts in the frame after framesBefore preparing ones: with 0 it plays after the
    // first frame, with 2 after the third.
    static Footage Clip(double duration, int framesBefore = 0) {
        Footage f;
        f.duration = duration;
        f.framesBeforePlaying = framesBefore;
        return f;
    }

    std::shared_ptr<RenderTarget> _texture;
    int _started = 0;
    int _ends = 0;
    std::vector<std::string> _errors;
};

TEST_F(VideoPlayerTest, ClipThatNeverPlaysStaysPreparingWithoutEvents) {
    Footage stalled;
    stalled.neverPlays = true;
    FootageCatalog::Add(kRoot + "stalled.mp4", stalled);
    auto* p = MakePlayer(kRoot + "stalled.mp4");
    p->Prepare();
    p->Play();
    Frames(200);
    EXPECT_FALSE(p->IsPlaying());
    EXPECT_FALSE(p->IsPrepared());
    EXPECT_EQ(p->Frame(), -1);
    EXPECT_EQ(_started, 0);
    EXPECT_TRUE(_errors.empty());
    EXPECT_EQ(_texture->FramesWritten(), 0);
}

TEST_F(VideoPlayerTest, AddressesThatCannotStreamRaiseTheErrorEventOnce) {
    Footage broken = Clip(5, 2);
    broken.failMessage = "HTTP 404";
    FootageCatalog::Add(kRoot + "broken.mp4", broken);
    struct Case {
        std::string url;
        std::string message;
        // Counted from 1: the broken clip spends two frames preparing and fails in the third.
        int framesToError;
    };
    const Case cases[] = {
        {kRoot + "broken.mp4", "HTTP 404", 3},
        {kRoot + "nobody-listed.mp4", "No footage at " + kRoot + "nobody-listed.mp4", 1},
        {"http://footage.test/clips/a.mp4", "Cannot stream http://footage.test/clips/a.mp4: only https addresses are streamed", 1},
        {"file:///sdcard/a.mp4", "Cannot stream file:///sdcard/a.mp4: only https addresses are streamed", 1},
        {"footage.test/a.mp4", "Cannot stream footage.test/a.mp4: only https addresses are streamed", 1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.url);
        // Players of earlier cases share these counters, so each case starts from empty ones.
        _errors.clear();
        _started = 0;
        auto* p = MakePlayer(c.url);
        p->Play();
        // For a count of 1 this runs no frame at all, which shows that Play itself does not raise
        // the error.
        Frames(c.framesToError - 1);
        EXPECT_TRUE(_errors.empty());
        Frames(1);
        EXPECT_EQ(_errors, std::vector<std::string>{c.message});
        Frames(10);
        EXPECT_EQ(_errors.size(), 1u);
        EXPECT_FALSE(p->IsPlaying());
        EXPECT_EQ(_started, 0);
    }
}

TEST_F(VideoPlayerTest, ClipThatEndsRaisesTheEndEventOnceAndPlayStartsItOver) {
    FootageCatalog::Add(kRoot + "call.mp4", Clip(1.0, 1));
    auto* p = MakePlayer(kRoot + "call.mp4");
    p->Prepare();
    p->Play();
    EXPECT_FALSE(p->IsPlaying());
    Frames(1);
    EXPECT_FALSE(p->IsPlaying());  // still preparing
    Frames(1);
    EXPECT_TRUE(p->IsPlaying());
    EXPECT_EQ(_started, 1);
    // The frame that starts the clip does not advance it, so time is still 0 here.
    EXPECT_DOUBLE_EQ(p->GetTime(), 0.0);
    Frames(3);
    EXPECT_DOUBLE_EQ(p->GetTime(), 0.75);
    EXPECT_EQ(_ends, 0);
    // The fourth advancing frame reaches 4 x 0.25 = 1.0, the clip's length; time then rests at the
    // end instead of going back to 0.
    Frames(1);
    EXPECT_EQ(_ends, 1);
    EXPECT_FALSE(p->IsPlaying());
    EXPECT_DOUBLE_EQ(p->GetTime(), 1.0);
    Frames(8);
    EXPECT_EQ(_ends, 1);

    p->Play();
    // Play after the end rewinds at once, without a frame. The clip is already prepared, so the
    // next frame both raises Started and advances to 0.25, unlike the first start.
    EXPECT_DOUBLE_EQ(p->GetTime(), 0.0);
    Frames(1);
    EXPECT_EQ(_started, 2);
    EXPECT_DOUBLE_EQ(p->GetTime(), 0.25);
}

TEST_F(VideoPlayerTest, LoopingClipReachesItsLoopPointOncePerPass) {
    FootageCatalog::Add(kRoot + "round.mp4", Clip(1.0));
    auto* p = MakePlayer(kRoot + "round.mp4");
    p->SetLooping(true);
    p->Play();
    Frames(1);     // prepared and started
    Frames(4);     // one full pass
    EXPECT_EQ(_ends, 1);
    // The second pass again takes exactly four frames, so wrapping round costs no extra frame, and
    // it does not raise Started again.
    Frames(4);
    EXPECT_EQ(_ends, 2);
    EXPECT_TRUE(p->IsPlaying());
    EXPECT_EQ(_started, 1);
}

TEST_F(VideoPlayerTest, StartedIsRaisedOnEveryResumeAndTimeCarriesAcrossThePause) {
    FootageCatalog::Add(kRoot + "round.mp4", Clip(20.0));
    auto* p = MakePlayer(kRoot + "round.mp4");
    p->Play();
    // One frame starts the clip and four advance it, which gives 1.0 second.
    Frames(5);
    EXPECT_EQ(_started, 1);
    p->Pause();
    EXPECT_FALSE(p->IsPlaying());
    EXPECT_TRUE(p->IsPaused());
    // These eight frames would add two seconds if a paused clip kept counting.
    Frames(8);
    EXPECT_DOUBLE_EQ(p->GetTime(), 1.0);
    p->Play();
    EXPECT_TRUE(p->IsPlaying());
    EXPECT_EQ(_started, 1);  // told in the frame's media phase
    Frames(1);
    EXPECT_EQ(_started, 2);
    EXPECT_DOUBLE_EQ(p->GetTime(), 1.25);
    // Even with no frame between them, the pair counts as a resume and raises Started once more.
    p->Pause();
    p->Play();
    Frames(1);
    EXPECT_EQ(_started, 3);
}

TEST_F(VideoPlayerTest, VideoClockFollowsGameTimeUnlessSwitchedToRealTime) {
    FootageCatalog::Add(kRoot + "round.mp4", Clip(20.0));
    auto* p = MakePlayer(kRoot + "round.mp4");
    p->Play();
    Frames(1);
    Time::SetScale(0);
    Frames(4);
    EXPECT_DOUBLE_EQ(p->GetTime(), 0.0);
    // The clock is set for the class, not one player, and takes effect on a clip already playing.
    // The four frames at scale 0 are not made up for: time reaches 1.0, not 2.0.
    VideoPlayer::SetClock(VideoClock::RealTime);
    Frames(4);
    EXPECT_DOUBLE_EQ(p->GetTime(), 1.0);
}

TEST_F(VideoPlayerTest, SeekingAndFrames) {
    Footage f = Clip(14.0, 2);
    f.frameRate = 25;
    FootageCatalog::Add(kRoot + "round.mp4", f);
    auto* p = MakePlayer(kRoot + "round.mp4");
    p->SetTime(5.0);  // before it is prepared: applied once it is
    p->Play();
    EXPECT_EQ(p->Frame(), -1);
    // Two preparing frames and the starting one, which shows the requested 5.0 seconds; at 25
    // frames a second that is frame 125, and 14 seconds hold 350.
    Frames(3);
    ASSERT_TRUE(p->IsPlaying());
    EXPECT_DOUBLE_EQ(p->GetTime(), 5.0);
    EXPECT_EQ(p->Frame(), 125);
    EXPECT_EQ(p->FrameCount(), 350u);
    p->Pause();
    // Seeking while paused shows at once, with no frame needed: 9 x 25 = 225. A time past the end
    // is held to the clip's length.
    p->SetTime(9.0);
    EXPECT_EQ(p->Frame(), 225);
    p->SetTime(99.0);
    EXPECT_DOUBLE_EQ(p->GetTime(), 14.0);
    p->SetFrame(0);
    EXPECT_DOUBLE_EQ(p->GetTime(), 0.0);
    EXPECT_EQ(p->Frame(), 0);
}

TEST_F(VideoPlayerTest, UnknownAddressesPlayTheDefaultFootageInHostMode) {
    FootageCatalog::SetUnknownAddresses(FootageCatalog::UnknownAddresses::PlayDefault);
    auto* p = MakePlayer(kRoot + "anything.mp4");
    p->Play();
    // Waits on the state instead of a fixed frame count, as the default footage sets its own
    // preparation.
    EXPECT_TRUE(RunUntil([&] { return p->IsPlaying(); }, 10));
    EXPECT_DOUBLE_EQ(p->Length(), FootageCatalog::DefaultFootage().duration);
    EXPECT_TRUE(_errors.empty());
}

TEST_F(VideoPlayerTest, DrawsIntoItsTextureAndDrawingMakesAReleasedTextureAgain) {
    FootageCatalog::Add(kRoot + "round.mp4", Clip(20.0));
    auto* p = MakePlayer(kRoot + "round.mp4");
    p->Play();
    Frames(3);
    EXPECT_TRUE(_texture->IsCreated());
    // The starting frame draws too, so three frames give three writes although time is only 0.5.
    EXPECT_EQ(_texture->FramesWritten(), 3);
    p->Pause();
    _texture->Release();
    // A paused player does not draw, so the texture stays released until playing resumes and
    // creates it a second time.
    Frames(2);
    EXPECT_FALSE(_texture->IsCreated());
    p->Play();
    Frames(1);
    EXPECT_TRUE(_texture->IsCreated());
    EXPECT_EQ(_texture->CreateCount(), 2);
    EXPECT_EQ(_texture->ReleaseCount(), 1);
}

TEST_F(VideoPlayerTest, StopAndANewAddressStartOverAndTheCallsAreLogged) {
    FootageCatalog::Add(kRoot + "a.mp4", Clip(20.0));
    FootageCatalog::Add(kRoot + "b.mp4", Clip(3.0));
    auto* p = MakePlayer(kRoot + "a.mp4");
    p->Play();
    Frames(4);
    p->Stop();
    EXPECT_FALSE(p->IsPlaying());
    EXPECT_FALSE(p->IsPrepared());
    EXPECT_DOUBLE_EQ(p->GetTime(), 0.0);
    p->Play();
    Frames(2);
    p->SetUrl(kRoot + "b.mp4");
    EXPECT_FALSE(p->IsPlaying());
    p->Play();
    // Changing the address stopped the player, so it needed a new Play; this clip has no preparing
    // frames, so one frame is enough to know its length.
    Frames(1);
    EXPECT_DOUBLE_EQ(p->Length(), 3.0);
    p->SetClip(nullptr);
    p->SetAspectRatio(VideoFit::FitInside);
    EXPECT_TRUE(p->IsPlaying());  // clearing the clip leaves a streamed address alone
    // The log keeps call order and leaves out the target and play-on-create settings from
    // MakePlayer; the fit is written as its number.
    EXPECT_EQ(p->CallLog(), (std::vector<std::string>{"url=" + kRoot + "a.mp4", "Play", "Stop", "Play",
                                                       "url=" + kRoot + "b.mp4", "Play", "clip=none",
                                                       "aspectRatio=3"}));
}

TEST_F(VideoPlayerTest, NothingPlaysOnWhileTheAppIsInTheBackground) {
    FootageCatalog::Add(kRoot + "round.mp4", Clip(60.0));
    VideoPlayer::SetClock(VideoClock::RealTime);
    auto* p = MakePlayer(kRoot + "round.mp4");
    p->Play();
    Frames(3);
    Engine::Background(30.0f);
    // Time stood at 0.5 before the background, so these two frames add only 0.25 between them, and
    // none of the 30 seconds, even on the real-time clock.
    Frames(2);
    EXPECT_DOUBLE_EQ(p->GetTime(), 0.75);
}

TEST_F(VideoPlayerTest, AHandlerThatThrowsIsLoggedAndPlaybackGoesOn) {
    FootageCatalog::Add(kRoot + "round.mp4", Clip(1.0));
    auto* p = MakePlayer(kRoot + "round.mp4");
    // Added beside the fixture's counting handler; the exception must not leave the frame or stop
    // the clip.
    p->Started.Add([](VideoPlayer*) { throw std::runtime_error("handler failed"); });
    p->Play();
    Frames(1);
    EXPECT_TRUE(Logged().ContainsSubstring(LogLevel::Error, "handler failed"));
    EXPECT_TRUE(p->IsPlaying());
    Frames(4);
    EXPECT_EQ(_ends, 1);
}

TEST_F(VideoPlayerTest, PlaybackGoesOnAfterAnEngineResetThatKeptTheStatics) {
    FootageCatalog::Add(kRoot + "round.mp4", Clip(20.0));
    MakePlayer(kRoot + "round.mp4")->Play();
    Frames(2);
    Engine::Reset();  // drops every frame hook; the media one comes back when the engine boots
    Engine::Boot();
    auto* p = MakePlayer(kRoot + "round.mp4");
    p->Play();
    Frames(3);
    // One frame starts the new player and two advance it, which can only happen if the media hook
    // is back.
    EXPECT_DOUBLE_EQ(p->GetTime(), 0.5);
}

}  // namespace
}  // namespace engine
