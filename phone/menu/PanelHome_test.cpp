#include "phone/menu/PanelHome.h"

#include <gtest/gtest.h>

#include "engine/store/SaveStore.h"
#include "phone/menu/testkit/HomeSceneTest.h"

RINGLET_DEFINE_TYPE(QuizScreenStandIn, "PanelGameplay") {}
RINGLET_DEFINE_TYPE(ColourScreenStandIn, "PanelColorGameplay") {}

namespace {

using Strings = std::vector<std::string>;

class PanelHomeTest : public HomeSceneTest {};

TEST_F(PanelHomeTest, ShowsItselfOnceTheGameSceneHasRunItsFirstFrame) {
    EXPECT_TRUE(home->IsShow());
    EXPECT_EQ(UIController::I()->PrePanel(), home);
    EXPECT_EQ(Plays("home_bg"), 1);
    EXPECT_TRUE(BackgroundSource()->IsPlaying());
    EXPECT_FLOAT_EQ(BackgroundSource()->Volume(), 0.6f);
}

// The first show waits for the end of the scene's first frame, not longer.
class PanelHomeFirstFrameTest : public HomeSceneTest {
protected:
    void BeforeGameScene() override {
        engine::SceneLoading::SceneActivated() += [this](engine::SceneHandle scene) {
            if (scene.GetName() == "Game") activatedFrame = engine::Time::FrameCount();
        };
    }
    std::int64_t activatedFrame = -1;
};

TEST_F(PanelHomeFirstFrameTest, TheBackgroundSoundStartsAtTheEndOfTheFirstFrame) {
    ASSERT_GE(activatedFrame, 0);
    std::int64_t playedFrame = -1;
    for (auto& record : engine::AudioSource::PlayLog())
        if (record.clip == "home_bg") playedFrame = record.frame;
    // Activated in the scenes phase of one frame; its components start in the next, and the
    // home screen shows at that frame's end.
    EXPECT_EQ(playedFrame, activatedFrame + 1);
}

// Each mode's button: the haptic and the click, the navigation, "Select_Mode", "ButtonClick" and
// the interstitial under the button's name, in this order. A screen in the registry shows and
// the registry hides the home screen; one that is not there leaves the registry's warning, and
// the home screen stays unless the button hides it itself.
struct ModeCase {
    const char* button;
    const char* mode;
    const char* name;
    const char* screen;
    bool hidesHome;
};

class PanelHomeModeTest : public HomeSceneTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(PanelHomeModeTest, ButtonsNavigateThenReportTheModeAndTheButton) {
    const ModeCase& c = GetParam();
    const int haptics = LightHaptics();
    const int clicks = Clicks();
    const auto before = static_cast<std::ptrdiff_t>(analytics->Events().size());
    Logged().Clear();
    Tap(std::string("Canvas/PanelHome/") + c.button);
    EXPECT_EQ(LightHaptics(), haptics + 1);
    EXPECT_EQ(Clicks(), clicks + 1);
    Strings events = Events();
    events.erase(events.begin(), events.begin() + before);
    ASSERT_GE(events.size(), 3u) << ::testing::PrintToString(events);
    EXPECT_EQ(events[0], std::string("Select_Mode(Game_Mode=") + c.mode + ")");
    EXPECT_EQ(events[1], std::string("ButtonClick(ButtonName=") + c.name + ")");
    EXPECT_EQ(events[2], std::string("inters_call_show(placement=") + c.name + ", error=)");
    Run(0.5);
    engine::SceneObject* screen = At(std::string("Canvas/") + c.screen);
    auto* panel = screen ? screen->GetComponent<PanelBase>() : nullptr;
    const bool present = panel && panel->GetType().fullName == c.screen;
    if (present) EXPECT_TRUE(panel->IsShow());
    else EXPECT_TRUE(Logged().Contains(engine::LogLevel::Warning, std::string(c.screen) + " not register"));
    const bool homeStays = !present && !c.hidesHome;
    EXPECT_EQ(home->IsShow(), homeStays);
    EXPECT_EQ(BackgroundSource()->IsPlaying(), homeStays);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PanelHomeModeTest,
    ::testing::Values(ModeCase{"VideoCall", "Call", "PanelHome_Call", "PanelVideoCallContact", false},
                      ModeCase{"Message", "Message", "PanelHome_Message", "PanelMessageContact", false},
                      ModeCase{"PlayGame", "Guess", "PanelHome_Guess", "PanelGameplay", true},
                      ModeCase{"PlayGame2", "GuessColor", "PanelHome_GuessColor", "PanelColorGameplay", true}),
    [](const auto& test) { return std::string(test.param.button); });

TEST_F(PanelHomeTest, TheModeButtonsStandInTheirOrder) {
    Strings order;
    engine::Transform* panel = At("Canvas/PanelHome")->GetTransform();
    for (int i = 0; i < panel->ChildCount(); ++i) {
        engine::SceneObject* child = panel->GetChild(i)->Owner();
        if (child->GetName() != "Title" && child->GetName() != "Settings") order.push_back(child->GetName());
    }
    EXPECT_EQ(order, (Strings{"VideoCall", "Message", "PlayGame", "PlayGame2"}));
    // Top to bottom on the screen as well.
    float above = 1e9f;
    for (auto& name : order) {
        engine::Vector2 point;
        ASSERT_EQ(engine::ui::UIDriver().WhyNotTappable(At("Canvas/PanelHome/" + name), &point), "") << name;
        EXPECT_LT(point.y, above) << name;
        above = point.y;
    }
}

TEST_F(PanelHomeTest, AMusicVolumeOfZeroMutesTheBackgroundSoundAndAnyOtherUnmutesIt) {
    auto* music = dynamic_cast<FloatEventChannelSO*>(engine::World::Get().FindAsset("MusicVolumeChannel"));
    ASSERT_NE(music, nullptr);
    struct Step {
        float volume;
        float heard;
    };
    for (Step step : {Step{0, 0}, Step{0.5f, 0.6f}, Step{0, 0}, Step{1, 0.6f}, Step{0.0001f, 0.6f}}) {
        music->RaiseEvent(step.volume);
        EXPECT_FLOAT_EQ(BackgroundSource()->Volume(), step.heard) << step.volume;
    }
    // The settings' music switch raises the same channel.
    setting->Show();
    Run(0.5);
    Tap("Canvas/PanelSetting/Card/Board/Music");
    EXPECT_FLOAT_EQ(BackgroundSource()->Volume(), 0);
    EXPECT_EQ(DataManager::I()->SaveData().MusicVolume, 0);
    Tap("Canvas/PanelSetting/Card/Board/Music");
    EXPECT_FLOAT_EQ(BackgroundSource()->Volume(), 0.6f);
}

TEST_F(PanelHomeTest, HidingStopsTheBackgroundSoundAndShowingPlaysItAgain) {
    home->Hide();
    EXPECT_FALSE(BackgroundSource()->IsPlaying());
    Run(0.5);
    EXPECT_FALSE(home->IsShow());
    UIController::I()->ShowPrePanel();
    EXPECT_TRUE(home->IsShow());
    EXPECT_TRUE(BackgroundSource()->IsPlaying());
    EXPECT_EQ(Plays("home_bg"), 2);
}

// The music switch is saved: off in an earlier run, the background sound starts muted.
class PanelHomeMusicOffTest : public HomeSceneTest {
protected:
    void BeforeGameScene() override { DataManager::I()->SaveData().MusicVolume = 0; }
};

TEST_F(PanelHomeMusicOffTest, ASavedMusicVolumeOfZeroKeepsTheBackgroundSoundMuted) {
    ASSERT_TRUE(home->IsShow());
    EXPECT_TRUE(BackgroundSource()->IsPlaying());
    EXPECT_FLOAT_EQ(BackgroundSource()->Volume(), 0);
    home->Hide();
    home->Show();
    EXPECT_FLOAT_EQ(BackgroundSource()->Volume(), 0);
}

}  // namespace
