#include "engine/media/VideoPlayer.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/testkit/EngineTest.h"

namespace engine {
namespace {

constexpr float kFrame = 0.25f;
const std::string kRoot = "https://footage.test/clips/";

class VideoPlayerTest : public EngineTest {
protected:
    VideoPlayer* MakePlayer(const std::string& url) {
        _texture = RenderTexture::Make(720, 1280);
        auto* p = GameObject::Create("Screen")->AddComponent<VideoPlayer>();
        p->playOnAwake(false);
        p->targetTexture(_texture.get());
        p->url(url);
        p->started += [this](VideoPlayer*) { _started++; };
        p->loopPointReached += [this](VideoPlayer*) { _ends++; };
        p->errorReceived += [this](VideoPlayer*, const std::string& m) { _errors.push_back(m); };
        return p;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame(kFrame);
    }
    static Footage Clip(double duration, int framesBefore = 0) {
        Footage f;
        f.duration = duration;
        f.framesBeforePlaying = framesBefore;
        return f;
    }

    std::shared_ptr<RenderTexture> _texture;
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
    EXPECT_FALSE(p->isPlaying());
    EXPECT_FALSE(p->isPrepared());
    EXPECT_EQ(p->frame(), -1);
    EXPECT_EQ(_started, 0);
    EXPECT_TRUE(_errors.empty());
    EXPECT_EQ(_texture->framesWritten(), 0);
}

TEST_F(VideoPlayerTest, AddressesThatCannotStreamRaiseTheErrorEventOnce) {
    Footage broken = Clip(5, 2);
    broken.failMessage = "HTTP 404";
    FootageCatalog::Add(kRoot + "broken.mp4", broken);
    struct Case {
        std::string url;
        std::string message;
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
        _errors.clear();
        _started = 0;
        auto* p = MakePlayer(c.url);
        p->Play();
        Frames(c.framesToError - 1);
        EXPECT_TRUE(_errors.empty());
        Frames(1);
        EXPECT_EQ(_errors, std::vector<std::string>{c.message});
        Frames(10);
        EXPECT_EQ(_errors.size(), 1u);
        EXPECT_FALSE(p->isPlaying());
        EXPECT_EQ(_started, 0);
    }
}

TEST_F(VideoPlayerTest, ClipThatEndsRaisesTheEndEventOnceAndPlayStartsItOver) {
    FootageCatalog::Add(kRoot + "call.mp4", Clip(1.0, 1));
    auto* p = MakePlayer(kRoot + "call.mp4");
    p->Prepare();
    p->Play();
    EXPECT_FALSE(p->isPlaying());
    Frames(1);
    EXPECT_FALSE(p->isPlaying());  // still preparing
    Frames(1);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_EQ(_started, 1);
    EXPECT_DOUBLE_EQ(p->time(), 0.0);
    Frames(3);
    EXPECT_DOUBLE_EQ(p->time(), 0.75);
    EXPECT_EQ(_ends, 0);
    Frames(1);
    EXPECT_EQ(_ends, 1);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_DOUBLE_EQ(p->time(), 1.0);
    Frames(8);
    EXPECT_EQ(_ends, 1);

    p->Play();
    EXPECT_DOUBLE_EQ(p->time(), 0.0);
    Frames(1);
    EXPECT_EQ(_started, 2);
    EXPECT_DOUBLE_EQ(p->time(), 0.25);
}

TEST_F(VideoPlayerTest, LoopingClipReachesItsLoopPointOncePerPass) {
    FootageCatalog::Add(kRoot + "round.mp4", Clip(1.0));
    auto* p = MakePlayer(kRoot + "round.mp4");
    p->isLooping(true);
    p->Play();
    Frames(1);     // prepared and started
    Frames(4);     // one full pass
    EXPECT_EQ(_ends, 1);
    Frames(4);
    EXPECT_EQ(_ends, 2);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_EQ(_started, 1);
}

TEST_F(VideoPlayerTest, StartedIsRaisedOnEveryResumeAndTimeCarriesAcrossThePause) {
    FootageCatalog::Add(kRoot + "round.mp4", Clip(20.0));
    auto* p = MakePlayer(kRoot + "round.mp4");
    p->Play();
    Frames(5);
    EXPECT_EQ(_started, 1);
    p->Pause();
    EXPECT_FALSE(p->isPlaying());
    EXPECT_TRUE(p->isPaused());
    Frames(8);
    EXPECT_DOUBLE_EQ(p->time(), 1.0);
    p->Play();
    EXPECT_TRUE(p->isPlaying());
    EXPECT_EQ(_started, 1);  // told in the frame's media phase
    Frames(1);
    EXPECT_EQ(_started, 2);
    EXPECT_DOUBLE_EQ(p->time(), 1.25);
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
    Time::timeScale(0);
    Frames(4);
    EXPECT_DOUBLE_EQ(p->time(), 0.0);
    VideoPlayer::clock(VideoClock::RealTime);
    Frames(4);
    EXPECT_DOUBLE_EQ(p->time(), 1.0);
}

TEST_F(VideoPlayerTest, SeekingAndFrames) {
    Footage f = Clip(14.0, 2);
    f.frameRate = 25;
    FootageCatalog::Add(kRoot + "round.mp4", f);
    auto* p = MakePlayer(kRoot + "round.mp4");
    p->time(5.0);  // before it is prepared: applied once it is
    p->Play();
    EXPECT_EQ(p->frame(), -1);
    Frames(3);
    ASSERT_TRUE(p->isPlaying());
    EXPECT_DOUBLE_EQ(p->time(), 5.0);
    EXPECT_EQ(p->frame(), 125);
    EXPECT_EQ(p->frameCount(), 350u);
    p->Pause();
    p->time(9.0);
    EXPECT_EQ(p->frame(), 225);
    p->time(99.0);
    EXPECT_DOUBLE_EQ(p->time(), 14.0);
    p->frame(0);
    EXPECT_DOUBLE_EQ(p->time(), 0.0);
    EXPECT_EQ(p->frame(), 0);
}

TEST_F(VideoPlayerTest, UnknownAddressesPlayTheDefaultFootageInHostMode) {
    FootageCatalog::unknownAddresses(FootageCatalog::UnknownAddresses::PlayDefault);
    auto* p = MakePlayer(kRoot + "anything.mp4");
    p->Play();
    EXPECT_TRUE(RunUntil([&] { return p->isPlaying(); }, 10));
    EXPECT_DOUBLE_EQ(p->length(), FootageCatalog::defaultFootage().duration);
    EXPECT_TRUE(_errors.empty());
}

TEST_F(VideoPlayerTest, DrawsIntoItsTextureAndDrawingMakesAReleasedTextureAgain) {
    FootageCatalog::Add(kRoot + "round.mp4", Clip(20.0));
    auto* p = MakePlayer(kRoot + "round.mp4");
    p->Play();
    Frames(3);
    EXPECT_TRUE(_texture->IsCreated());
    EXPECT_EQ(_texture->framesWritten(), 3);
    p->Pause();
    _texture->Release();
    Frames(2);
    EXPECT_FALSE(_texture->IsCreated());
    p->Play();
    Frames(1);
    EXPECT_TRUE(_texture->IsCreated());
    EXPECT_EQ(_texture->createCount(), 2);
    EXPECT_EQ(_texture->releaseCount(), 1);
}

TEST_F(VideoPlayerTest, StopAndANewAddressStartOverAndTheCallsAreLogged) {
    FootageCatalog::Add(kRoot + "a.mp4", Clip(20.0));
    FootageCatalog::Add(kRoot + "b.mp4", Clip(3.0));
    auto* p = MakePlayer(kRoot + "a.mp4");
    p->Play();
    Frames(4);
    p->Stop();
    EXPECT_FALSE(p->isPlaying());
    EXPECT_FALSE(p->isPrepared());
    EXPECT_DOUBLE_EQ(p->time(), 0.0);
    p->Play();
    Frames(2);
    p->url(kRoot + "b.mp4");
    EXPECT_FALSE(p->isPlaying());
    p->Play();
    Frames(1);
    EXPECT_DOUBLE_EQ(p->length(), 3.0);
    p->clip(nullptr);
    p->aspectRatio(VideoAspectRatio::FitInside);
    EXPECT_TRUE(p->isPlaying());  // clearing the clip leaves a streamed address alone
    EXPECT_EQ(p->CallLog(), (std::vector<std::string>{"url=" + kRoot + "a.mp4", "Play", "Stop", "Play",
                                                       "url=" + kRoot + "b.mp4", "Play", "clip=none",
                                                       "aspectRatio=3"}));
}

TEST_F(VideoPlayerTest, NothingPlaysOnWhileTheAppIsInTheBackground) {
    FootageCatalog::Add(kRoot + "round.mp4", Clip(60.0));
    VideoPlayer::clock(VideoClock::RealTime);
    auto* p = MakePlayer(kRoot + "round.mp4");
    p->Play();
    Frames(3);
    Engine::Background(30.0f);
    Frames(2);
    EXPECT_DOUBLE_EQ(p->time(), 0.75);
}

TEST_F(VideoPlayerTest, AHandlerThatThrowsIsLoggedAndPlaybackGoesOn) {
    FootageCatalog::Add(kRoot + "round.mp4", Clip(1.0));
    auto* p = MakePlayer(kRoot + "round.mp4");
    p->started.Add([](VideoPlayer*) { throw std::runtime_error("handler failed"); });
    p->Play();
    Frames(1);
    EXPECT_TRUE(log().ContainsSubstring(LogLevel::Error, "handler failed"));
    EXPECT_TRUE(p->isPlaying());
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
    EXPECT_DOUBLE_EQ(p->time(), 0.5);
}

}  // namespace
}  // namespace engine
