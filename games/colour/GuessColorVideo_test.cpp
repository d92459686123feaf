/*
 * Tests the video half of the colour game on a real scene: one GuessColorVideo wired to a player,
 * two images, a loading object and a particle system, fed by a round asset with known start times.
 * SetUp builds the settings, footage, assets and scene in that order, then counts each
 * part-finished event together with the player's time. The tests drive the component through
 * Setup, Load, LoadLevel, Play, CheckPause, ReturnPause and End, and let engine time run in
 * between. They judge it by the player's state, the visible children and the count of finished
 * parts.
 */
#include "games/colour/GuessColorVideo.h"

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Settings.h"
#include "engine/media/FootageCatalog.h"
#include "engine/object/Documents.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"

namespace {

using nlohmann::json;

constexpr const char* kBase = "https://footage.example.invalid/rounds/";
constexpr double kLength = 20;

// A round of four levels starting at 0, 5, 9 and 14 s of a 20 s video.
class GuessColorVideoTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Settings::Set("footageBaseUrl", kBase);
        engine::Footage footage;
        footage.duration = kLength;
        engine::FootageCatalog::Add(std::string(kBase) + "round.mp4", footage);
        // Assets come before the scene, whose fields name RoundTarget. The arrays run in parallel:
        // index 2 means start 9, blue as the colour and highlight (5, 6, 0).
        engine::Documents::LoadAssets(
            {{"mask", {{"type", "engine.ui.Sprite"}, {"name", "RoundMask"}}},
             {"target", {{"type", "engine.RenderTarget"}, {"name", "RoundTarget"}, {"fields", {{"width", 720}, {"height", 1280}}}}},
             {"round",
              {{"type", "GuessColorSO"},
               {"name", "Round"},
               {"fields",
                {{"_videoLinks", "round.mp4"},
                 {"_maskVideoSprite", {{"asset", "RoundMask"}}},
                 {"_pauseTimes", {0, 5, 9, 14}},
                 {"_correctColors", {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}}},
                 {"_highlightPos", {{1, 2, 0}, {3, 4, 0}, {5, 6, 0}, {7, 8, 0}}}}}}}});
        // The ref numbers tie the component to the ids in this same tree: 2 is the player beside
        // it, 3 and 4 are images on child objects, 5 is the Loading object itself and 6 the
        // particle system. A changed id must change in both places.
        json objects = json::array({{{"name", "Video"},
                                     {"components",
                                      {{{"type", "engine.VideoPlayer"},
                                        {"id", 2},
                                        {"fields", {{"playOnCreate", false}, {"target", {{"asset", "RoundTarget"}}}}}},
                                       {{"type", "GuessColorVideo"},
                                        {"id", 1},
                                        {"fields",
                                         {{"_videoPlayer", {{"ref", 2}}},
                                          {"_renderTexture", {{"asset", "RoundTarget"}}},
                                          {"_maskVideo", {{"ref", 3}}},
                                          {"_previewVideo", {{"ref", 4}}},
                                          {"_loadingObject", {{"ref", 5}}},
                                          {"_highlightPS", {{"ref", 6}}}}}}}},
                                     {"children",
                                      {{{"name", "Mask"}, {"rect", true}, {"components", {{{"type", "engine.ui.Image"}, {"id", 3}}}}},
                                       {{"name", "Preview"}, {"rect", true}, {"components", {{{"type", "engine.ui.Image"}, {"id", 4}}}}},
                                       {{"name", "Loading"}, {"id", 5}, {"active", false}},
                                       {{"name", "Highlight"}, {"components", {{{"type", "engine.ParticleSystem"}, {"id", 6}}}}}}}}});
        engine::Documents::LoadScene({{"objects", objects}}, *engine::World::Get().ActiveScene(), "video");
        // The object just loaded is taken as the last root of the scene, so nothing else may be
        // added behind it before this line.
        video = engine::World::Get().ActiveScene()->Roots().back()->GetComponent<GuessColorVideo>();
        ASSERT_NE(video, nullptr);
        round = dynamic_cast<GuessColorSO*>(engine::World::Get().FindAsset("Round"));
        video->OnFinishPartVideoEvent().AddListener([this] {
            ++finished;
            finishedAt.push_back(Player()->GetTime());
        });
        Frame();
    }
    void TearDown() override {
        engine::FootageCatalog::Clear();
        EngineTest::TearDown();
    }

    engine::VideoPlayer* Player() const { return video->Player(); }
    engine::SceneObject* Child(const std::string& name) const {
        return video->GetTransform()->Find(name)->Owner();
    }
    engine::ParticleSystem* Highlight() const { return Child("Highlight")->GetComponent<engine::ParticleSystem>(); }
    // Set up at `level` and run until the video stands there.
    void LoadAt(int level) {
        video->Setup(round, level);
        video->Load();
        // Loading counts as done once the loading object is hidden. ASSERT_TRUE leaves only this
        // helper on failure, and the calling test goes on.
        ASSERT_TRUE(RunUntil([this] { return !Child("Loading")->IsActiveSelf(); }, 600));
        Frame();
    }
    // Plays `level` and runs until its part finished (or the time is up).
    void PlayLevel(int level) {
        // Compares with the count from before, so the helper works for a second or third level
        // too. The result of the wait is not checked here; the callers check the count.
        const int before = finished;
        video->Play(level);
        RunUntil([&] { return finished > before; }, 60 * 30);
    }

    GuessColorVideo* video = nullptr;
    GuessColorSO* round = nullptr;
    int finished = 0;
    std::vector<double> finishedAt;
};

TEST_F(GuessColorVideoTest, LoadingShowsThePreviewThenTheStillFrameOfTheLevelWithItsHighlight) {
    video->Setup(round, 2);
    video->Load();
    EXPECT_EQ(Player()->GetUrl(), std::string(kBase) + "round.mp4");
    EXPECT_EQ(Player()->AspectRatio(), engine::VideoFit::Stretch);
    EXPECT_EQ(Child("Mask")->GetComponent<engine::ui::Image>()->GetSprite(), round->MaskVideoSprite());
    EXPECT_EQ(Child("Preview")->GetComponent<engine::ui::Image>()->GetSprite(), round->MaskVideoSprite());
    EXPECT_TRUE(Child("Loading")->IsActiveSelf());
    EXPECT_TRUE(Child("Preview")->IsActiveSelf());
    EXPECT_FALSE(Highlight()->IsPlaying());

    ASSERT_TRUE(RunUntil([this] { return !Child("Loading")->IsActiveSelf(); }, 600));
    Run(0.5);
    EXPECT_FALSE(Child("Preview")->IsActiveSelf());
    EXPECT_FALSE(Player()->IsPlaying());
    // Level 2 starts at the third pause time, 9, and takes the third highlight position. Half a
    // second has run by now, so this also shows that the frame stands still.
    EXPECT_NEAR(Player()->GetTime(), 9, 1e-9);
    EXPECT_TRUE(Highlight()->IsPlaying());
    EXPECT_EQ(Highlight()->GetTransform()->LocalPosition(), (engine::Vector3{5, 6, 0}));
    EXPECT_EQ(finished, 0);
}

TEST_F(GuessColorVideoTest, EachLevelStopsAtTheNextStartAndTheLastEndsWithTheVideo) {
    LoadAt(0);
    PlayLevel(0);
    EXPECT_EQ(finished, 1);
    EXPECT_GE(finishedAt.back(), 5);
    // The stop may come a little after 5 s but not before it, hence a window of a tenth of a
    // second instead of an exact value.
    EXPECT_LT(finishedAt.back(), 5.1);
    EXPECT_FALSE(Player()->IsPlaying());
    EXPECT_FALSE(Highlight()->IsPlaying());
    Run(3);
    EXPECT_EQ(finished, 1) << "a stopped level finishes once";

    video->LoadLevel(2);
    EXPECT_NEAR(Player()->GetTime(), 9, 1e-9);
    PlayLevel(2);
    EXPECT_EQ(finished, 2);
    EXPECT_GE(finishedAt.back(), 14);
    EXPECT_LT(finishedAt.back(), 14.1);

    video->LoadLevel(3);
    PlayLevel(3);
    EXPECT_EQ(finished, 3);
    // With no next start to stop at, the part ends with the video itself, so the time is exactly
    // 20.
    EXPECT_DOUBLE_EQ(finishedAt.back(), kLength);
    Run(2);
    EXPECT_EQ(finished, 3);
}

TEST_F(GuessColorVideoTest, SettingUpAgainAttachesItsHandlersOnce) {
    video->Setup(round, 0);
    // LoadAt calls Setup a second time. If handlers piled up, one played level would raise the
    // count by two.
    LoadAt(0);
    PlayLevel(0);
    EXPECT_EQ(finished, 1);
    video->LoadLevel(3);
    PlayLevel(3);
    EXPECT_EQ(finished, 2);
}

TEST_F(GuessColorVideoTest, ASettingsPauseResumesOnlyOnce) {
    LoadAt(1);
    video->Play(1);
    // Level 1 starts at 5, so the pause falls near 6, well short of its end at 9.
    Run(1);
    video->CheckPause();
    EXPECT_FALSE(Player()->IsPlaying());
    const double pausedAt = Player()->GetTime();
    Run(3);
    EXPECT_DOUBLE_EQ(Player()->GetTime(), pausedAt);
    video->ReturnPause();
    RunUntil([this] { return finished > 0; }, 60 * 10);
    EXPECT_EQ(finished, 1);
    EXPECT_GE(finishedAt.back(), 9);
    // The level has stopped: a later resume must not start the video past it.
    video->ReturnPause();
    Run(1);
    EXPECT_FALSE(Player()->IsPlaying());
    EXPECT_EQ(finished, 1);

    video->CheckPause();  // not playing: nothing to give back
    video->ReturnPause();
    Run(0.5);
    EXPECT_FALSE(Player()->IsPlaying());
}

TEST_F(GuessColorVideoTest, EndStopsTheVideoAndLetsItGo) {
    LoadAt(0);
    video->Play(0);
    Run(1);
    video->End();
    auto* target = dynamic_cast<engine::RenderTarget*>(engine::World::Get().FindAsset("RoundTarget"));
    EXPECT_FALSE(Player()->IsPlaying());
    EXPECT_EQ(Player()->AspectRatio(), engine::VideoFit::FitInside);
    EXPECT_GE(target->ReleaseCount(), 1);
    EXPECT_FALSE(Child("Loading")->IsActiveSelf());
    // Nothing of the round listens any more.
    Player()->Play();
    // 22 s is longer than the whole video, so playback passes each level start and the end; a
    // handler left attached would raise the count.
    Run(kLength + 2);
    EXPECT_EQ(finished, 0);
}

TEST_F(GuessColorVideoTest, LeavingWhileTheVideoLoadsHidesTheLoadingView) {
    video->Setup(round, 0);
    video->Load();
    Frame();
    video->End();
    EXPECT_FALSE(Child("Loading")->IsActiveSelf());
    EXPECT_FALSE(Child("Preview")->IsActiveSelf());
    // Gives the load time to come through after End; a late arrival must not bring the loading
    // view back.
    Run(2);
    EXPECT_FALSE(Child("Loading")->IsActiveSelf());
}

}  // namespace
