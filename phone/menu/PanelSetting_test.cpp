#include "phone/menu/PanelSetting.h"

#include <gtest/gtest.h>

#include "foundation/core/QuizGate.h"
#include "phone/menu/testkit/HomeSceneTest.h"

namespace {

// The voice quiz as the settings reach it: it keeps its calls and moves the game state as the
// quiz controller does.
class RecordingQuiz : public IQuizControl {
public:
    std::vector<bool> calls;
    void PauseGame(bool pause) override {
        calls.push_back(pause);
        GamePlayManager::I()->StateGame(pause ? TypeStateGame::Pause : TypeStateGame::Playing);
    }
};

class PanelSettingTest : public HomeSceneTest {
protected:
    void SetUp() override {
        HomeSceneTest::SetUp();
        QuizGate::Install(&quiz);
    }
    RecordingQuiz quiz;
};

// Only a playing quiz is paused at the show; only a paused one is resumed at the hide, also
// when the pause came from elsewhere (the offline panel). Other states are left alone.
struct StateCase {
    const char* name;
    TypeStateGame before;
    std::vector<bool> callsAtShow;
    std::vector<bool> callsAtHide;
    TypeStateGame after;
};

class PanelSettingStateTest : public PanelSettingTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(PanelSettingStateTest, PausesAPlayingQuizWhileOpenAndResumesAPausedOneOnClose) {
    const StateCase& c = GetParam();
    Game().StateGame(c.before);
    Tap("Canvas/PanelHome/Settings");
    EXPECT_TRUE(setting->IsShow());
    EXPECT_EQ(quiz.calls, c.callsAtShow);
    Run(0.5);
    Tap("Canvas/PanelSetting/Card/Close");
    EXPECT_EQ(quiz.calls, c.callsAtHide);
    EXPECT_EQ(Game().StateGame(), c.after);
    Run(0.5);
    EXPECT_FALSE(setting->IsShow());
}

INSTANTIATE_TEST_SUITE_P(
    States, PanelSettingStateTest,
    ::testing::Values(StateCase{"Playing", TypeStateGame::Playing, {true}, {true, false}, TypeStateGame::Playing},
                      StateCase{"PausedElsewhere", TypeStateGame::Pause, {}, {false}, TypeStateGame::Playing},
                      StateCase{"None", TypeStateGame::None, {}, {}, TypeStateGame::None},
                      StateCase{"Lobby", TypeStateGame::Lobby, {}, {}, TypeStateGame::Lobby},
                      StateCase{"GameOver", TypeStateGame::GameOver, {}, {}, TypeStateGame::GameOver},
                      StateCase{"GameWin", TypeStateGame::GameWin, {}, {}, TypeStateGame::GameWin}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(PanelSettingTest, ShowsOverTheCurrentScreenWithTheClickAndTheHaptic) {
    const int haptics = LightHaptics();
    const int clicks = Clicks();
    Tap("Canvas/PanelHome/Settings");
    Run(0.5);
    EXPECT_TRUE(setting->IsShow());
    EXPECT_TRUE(home->IsShow());  // not through the registry: the screen under it stays
    EXPECT_EQ(LightHaptics(), haptics + 1);
    EXPECT_EQ(Clicks(), clicks + 1);
    // Its own controls now take the taps above the home screen.
    EXPECT_EQ(engine::ui::UIDriver().WhyNotTappable(At("Canvas/PanelHome/VideoCall")).empty(), false);
    Tap("Canvas/PanelSetting/Card/Close");
    Run(0.5);
    EXPECT_FALSE(setting->IsShow());
    EXPECT_TRUE(home->IsShow());
    EXPECT_EQ(LightHaptics(), haptics + 2);
    EXPECT_EQ(Clicks(), clicks + 2);
}

// The colour game opens the settings with a callback and pauses its own video: the game state
// stays as it is and the quiz is not touched.
TEST_F(PanelSettingTest, TheColourGamesOpeningRunsItsCallbackAndLeavesTheGameStateAlone) {
    Game().StateGame(TypeStateGame::None);
    int done = 0;
    setting->ShowOverride([&done] { ++done; });
    EXPECT_TRUE(setting->IsShow());
    Run(0.5);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(quiz.calls.empty());
    EXPECT_EQ(Game().StateGame(), TypeStateGame::None);
}

TEST_F(PanelSettingTest, ShowingAnotherScreenThroughTheRegistryHidesTheSettingsAndResumesTheQuiz) {
    Game().StateGame(TypeStateGame::Playing);
    setting->Setting_OnClick();
    ASSERT_EQ(Game().StateGame(), TypeStateGame::Pause);
    UIController::I()->Show<QuizScreenStandIn>();
    Run(0.5);
    EXPECT_FALSE(setting->IsShow());
    EXPECT_EQ(quiz.calls, (std::vector<bool>{true, false}));
}

TEST_F(PanelSettingTest, WithoutAQuizOnlyThePanelShowsAndHides) {
    QuizGate::Uninstall(&quiz);
    Game().StateGame(TypeStateGame::Playing);
    setting->Setting_OnClick();
    setting->Close_OnClick();
    Run(0.5);
    EXPECT_FALSE(setting->IsShow());
    EXPECT_EQ(Game().StateGame(), TypeStateGame::Playing);
    EXPECT_TRUE(quiz.calls.empty());
}

}  // namespace
