/*
 * Plays the colour screen the way a user does, with taps, colour picks and scripted rewarded ads,
 * and checks the save record, the progress strip, sounds, haptics, banners and logged events. Open
 * shows the screen, Pick answers a level, RunUntilResult waits for the win or lose view and
 * WaitForLevel for the level after it; these come from the scene fixture. Several tests step into
 * the gap between the stored result and its view, when the screen's delay tween is active, because
 * late events, rewards, settings and leaving meet there. Their run times are chosen against that
 * 2.5 s delay.
 */
#include "games/colour/PanelColorGameplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "games/colour/testkit/ColourSceneTest.h"

namespace {

using engine::HapticPreset;
using engine::LogLevel;

// Adds to the scene fixture what the tests of this screen share: readers for the progress strip, a
// helper that plays a level to its view, and set-ups for a declined ad and a settings host.
class PanelColorGameplayTest : public ColourSceneTest {
protected:
    // What a user sees of the progress strip: the numbers of the shown points, "-" for an
    // unnumbered one.
    std::vector<std::string> Points() const {
        std::vector<std::string> shown;
        for (int i = 1; i <= 5; ++i) {
            // Hidden points are left out, so the length of the result is the number of levels in
            // the round: four levels give four entries out of the five points.
            auto* point = At("Canvas/PanelColorGameplay/Progress/Point" + std::to_string(i));
            if (!point->IsActiveSelf()) continue;
            const std::string& number = point->GetTransform()->Find("Number")->Owner()->GetComponent<engine::ui::Text>()->GetText();
            shown.push_back(number.empty() ? "-" : number);
        }
        return shown;
    }
    std::string PointSprite(int point) const {
        auto* image = At("Canvas/PanelColorGameplay/Progress/Point" + std::to_string(point))->GetComponent<engine::ui::Image>();
        return image->GetSprite() ? image->GetSprite()->GetName() : "";
    }
    // Plays the current level with the right or a wrong colour up to its result view.
    void PlayLevel(bool right) {
        Pick(right ? RightButton() : WrongButton());
        ASSERT_TRUE(RunUntilResult()) << "no result view";
    }
    void NextRewardedDeclined() {
        engine::SdkShowScript show;
        // The ad appears and closes with no reward step in between, which makes it a declined one.
        show.Then(engine::SdkShowEvent::Displayed, engine::SdkDelay::Seconds(0.5))
            .Then(engine::SdkShowEvent::Hidden, engine::SdkDelay::Seconds(0.5));
        engine::MediationLoadScript ad = engine::MediationLoadScript::Loaded(engine::SdkDelay::Frames(1));
        ad.show = show;
        // Scripts a load still to come. An ad that is already waiting keeps its own behaviour, so
        // the first one shown after this call still pays its reward and the second does not.
        mediation->ScriptLoad(AdUnitIds::Get(AdUnitIds::kRewarded), ad);
    }
    // A panel in place of the home screen's settings host.
    PanelBase* AddSettingsHost() {
        auto settingsObject = engine::SceneObject::Create("Settings");
        settingsObject->AddComponent<engine::ui::CanvasGroup>();
        auto* settings = settingsObject->AddComponent<PanelBase>();
        screen->SetPanelSetting(settings);
        return settings;
    }
    // The rewarded ad on screen and closed again (the stand-in's default shows for 3 s).
    void RunThroughRewarded() { Run(4); }
};

TEST_F(PanelColorGameplayTest, AFreshRecordStartsTheFirstRoundWithTheHintHandUntilTheFirstPick) {
    Open();
    EXPECT_TRUE(screen->IsShow());
    EXPECT_EQ(screen->CurrentRound()->GetName(), "ColorRound_Lantern");
    EXPECT_EQ(Record().Levels(), (Statuses{Status::Current, Status::Lock, Status::Lock, Status::Lock}));
    EXPECT_EQ(Points(), (std::vector<std::string>{"1", "-", "-", "-"}));
    EXPECT_EQ(PointSprite(1), "colour_point_current");
    EXPECT_EQ(PointSprite(2), "colour_point_lock");
    EXPECT_EQ(Video()->Player()->GetUrl(), "https://footage.example.invalid/colour-test/colour_round_lantern.mp4");
    EXPECT_FALSE(CentreRectangleShown());
    EXPECT_TRUE(BottomZoneShown());

    auto* hand = At("Canvas/PanelColorGameplay/Answers/HintHand");
    const int right = RightButton();
    ASSERT_GE(right, 0);
    EXPECT_TRUE(hand->IsActiveSelf());
    // Placed beside the right button, and swinging from there towards up and left.
    const engine::Vector3 placed = Answers()->ColorButtons()[static_cast<std::size_t>(right)]->GetTransform()->Position() +
                                   engine::Vector3{0.25f, -0.35f, 0};
    const engine::Vector3 swing = hand->GetTransform()->Position() - placed;
    // The hand is in motion, so its offset is checked as a range: up to half a unit left and up
    // from where it was placed.
    EXPECT_LE(swing.x, 0.0f);
    EXPECT_GE(swing.x, -0.5f);
    EXPECT_GE(swing.y, 0.0f);
    EXPECT_LE(swing.y, 0.5f);
    EXPECT_FALSE(ButtonInteractable("Boosters/Hint"));
    EXPECT_TRUE(ButtonInteractable("Boosters/Decrease"));
    EXPECT_TRUE(ButtonInteractable("Boosters/Skip"));

    Pick(right);
    EXPECT_FALSE(hand->IsActiveSelf());
    EXPECT_TRUE(Record().TutorialComplete());
    EXPECT_FALSE(ButtonInteractable("Boosters/Decrease"));
    EXPECT_TRUE(ButtonInteractable("Boosters/Skip"));
    ASSERT_TRUE(RunUntilResult());
    EXPECT_TRUE(win->IsShow());
    EXPECT_EQ(Record().Levels()[0], Status::Win);

    Tap("WinView/Panel/Card/Continue");
    EXPECT_FALSE(win->IsShow());
    WaitForLevel();
    EXPECT_EQ(Record().Progress(), 1);
    EXPECT_EQ(Points(), (std::vector<std::string>{"1", "2", "-", "-"}));
    EXPECT_EQ(PointSprite(1), "colour_point_win");
    EXPECT_FALSE(hand->IsActiveSelf());
    // The first pick completed the tutorial, so this level comes without the free hand and with
    // the hint button on.
    EXPECT_TRUE(ButtonInteractable("Boosters/Hint"));
    EXPECT_TRUE(ButtonInteractable("Boosters/Decrease"));
}

TEST_F(PanelColorGameplayTest, TwoRoundsInOneVisitGiveEachLevelOneResultViewSoundAndHaptic) {
    Open();
    int wins = 0, losses = 0;
    // Round 0 has four levels and round 1 five; every second level is first lost and replayed.
    for (int level = 0; level < 9; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        // Levels 1, 3, 5 and 7 are lost once, so the loop ends with nine wins and four losses.
        const bool firstWrong = level % 2 == 1;
        if (firstWrong) {
            PlayLevel(false);
            ++losses;
            EXPECT_TRUE(lose->IsShow());
            EXPECT_FALSE(win->IsShow());
            Run(3);  // nothing more comes for this result
            EXPECT_EQ(Plays("colour_wrong"), losses);
            EXPECT_EQ(Haptics(HapticPreset::Failure), losses);
            Tap("LoseView/Panel/Card/PlayAgain");
            WaitForLevel();
            EXPECT_EQ(Record().Levels()[static_cast<std::size_t>(Record().Progress())], Status::Current);
        }
        PlayLevel(true);
        ++wins;
        EXPECT_TRUE(win->IsShow());
        EXPECT_FALSE(lose->IsShow());
        Run(3);
        EXPECT_EQ(Plays("colour_right"), wins);
        EXPECT_EQ(Plays("colour_wrong"), losses);
        EXPECT_EQ(Haptics(HapticPreset::Success), wins);
        EXPECT_EQ(Haptics(HapticPreset::Failure), losses);
        Tap("WinView/Panel/Card/Continue");
        WaitForLevel();
    }
    // Four and five levels are used up, so the record stands at the start of the third round,
    // whose asset has three levels.
    EXPECT_EQ(Record().Round(), 2);
    EXPECT_EQ(Record().Progress(), 0);
    EXPECT_EQ(Record().Levels(), (Statuses{Status::Current, Status::Lock, Status::Lock}));
    EXPECT_EQ(screen->CurrentRound()->GetName(), "ColorRound_Kite");
    EXPECT_EQ(Points(), (std::vector<std::string>{"1", "-", "-"}));
}

TEST_F(PanelColorGameplayTest, APartFinishedTwiceOrBeforeAPickGivesNoSecondResult) {
    Open();
    Video()->OnFinishPartVideoEvent().Invoke();  // nothing picked yet
    Run(3);
    EXPECT_FALSE(win->IsShow() || lose->IsShow());
    EXPECT_EQ(Record().Levels()[0], Status::Current);

    Pick(RightButton());
    // An active delay tween means that FinishLevel has already stored the result. The event raised
    // next therefore tests the flag for a second result, not the one for a level without a pick.
    ASSERT_TRUE(RunUntil([this] { return screen->DelayTween().IsActive(); }, 60 * 10));
    Video()->OnFinishPartVideoEvent().Invoke();  // the end of the video right after the stop
    ASSERT_TRUE(RunUntilResult());
    Run(3);
    EXPECT_EQ(Plays("colour_right"), 1);
    EXPECT_EQ(Haptics(HapticPreset::Success), 1);
    EXPECT_EQ(Record().Levels()[0], Status::Win);
}

TEST_F(PanelColorGameplayTest, SettingsOpenedDuringTheWaitHoldTheResultViewUntilTheyClose) {
    PanelBase* settings = AddSettingsHost();
    Open();
    const int lightBefore = Haptics(HapticPreset::LightImpact);
    Pick(RightButton());
    ASSERT_TRUE(RunUntil([this] { return screen->DelayTween().IsActive(); }, 60 * 10));
    Run(1.0);
    Tap("Header/Settings");
    EXPECT_TRUE(settings->IsShow());
    EXPECT_TRUE(screen->IsShow());
    EXPECT_EQ(Haptics(HapticPreset::LightImpact), lightBefore + 2) << "the colour tap and the settings";
    EXPECT_EQ(GamePlayManager::I()->StateGame(), TypeStateGame::None);
    // More than the 1.5 s left of the delay, so a wait that ran on behind the settings would show
    // the view.
    Run(5);
    EXPECT_FALSE(win->IsShow());

    settings->Hide();
    // 1.0 + 1.4 = 2.4 s, still short of 2.5; the 0.2 s that follow make 2.6 and the view opens. A
    // delay restarted from zero would fail here.
    Run(1.4);
    EXPECT_FALSE(win->IsShow());
    Run(0.2);
    EXPECT_TRUE(win->IsShow());
    EXPECT_EQ(Plays("colour_right"), 1);
}

TEST_F(PanelColorGameplayTest, SettingsOpenedWhileTheVideoPlaysStopItUntilTheyClose) {
    PanelBase* settings = AddSettingsHost();
    Open();
    Pick(RightButton());
    Run(1);
    Tap("Header/Settings");
    const double pausedAt = Video()->Player()->GetTime();
    Run(6);
    EXPECT_DOUBLE_EQ(Video()->Player()->GetTime(), pausedAt);
    settings->Hide();
    ASSERT_TRUE(RunUntilResult());
    EXPECT_TRUE(win->IsShow());
    // Panels that hide later do not start the stopped video again.
    settings->Show();
    // Show was called directly and not through the settings button, so no CheckPause precedes this
    // hide event and ReturnPause has nothing to resume.
    settings->Hide();
    Run(2);
    EXPECT_FALSE(Video()->Player()->IsPlaying());
    EXPECT_EQ(Plays("colour_right"), 1);
}

TEST_F(PanelColorGameplayTest, TheSkipBoosterOnTheLastLevelOfTheLastRoundStartsTheFirstRoundAfresh) {
    // Two steps bring the fresh record from round 0 to round 2, the last one. Its three levels are
    // then won, lost and still open, with the progress on the third.
    Record().NextRound();
    Record().NextRound();
    Record().SetupRound(3);
    Record().WinLevel();
    Record().IncreaseLevel();
    Record().LoseLevel();
    Record().IncreaseLevel();
    Record().SetTutorialComplete(true);
    Open();
    // The lost second level shows no number, while the won first and the current third do.
    EXPECT_EQ(Points(), (std::vector<std::string>{"1", "-", "3"}));
    Tap("Boosters/Skip");
    EXPECT_EQ(ScreenEvents(), (std::vector<std::string>{"ButtonClick(ButtonName=PanelGameGuessColor_Skip)",
                                                  "Use_Item(Item_Name=SkipColor)"}));
    RunThroughRewarded();
    WaitForLevel();
    // The skip raises the progress from 2 to 3, which is past a round of three. The round after
    // the last one is round 0 again, set up with its four levels.
    EXPECT_EQ(Record().Round(), 0);
    EXPECT_EQ(Record().Progress(), 0);
    EXPECT_EQ(Record().Levels(), (Statuses{Status::Current, Status::Lock, Status::Lock, Status::Lock}));
    EXPECT_EQ(screen->CurrentRound()->GetName(), "ColorRound_Lantern");
    EXPECT_EQ(Points(), (std::vector<std::string>{"1", "-", "-", "-"}));
    EXPECT_FALSE(win->IsShow());
    EXPECT_FALSE(lose->IsShow());
    EXPECT_DOUBLE_EQ(Video()->Player()->GetTime(), 0);
}

TEST_F(PanelColorGameplayTest, ASkipRewardThatArrivesAfterTheResultChangesNothing) {
    Open();
    Pick(RightButton());
    ASSERT_TRUE(RunUntil([this] { return screen->DelayTween().IsActive(); }, 60 * 10));
    Tap("Boosters/Skip");  // the reward comes during the wait
    RunThroughRewarded();
    // The 4 s run outlasts the 2.5 s delay, so the win view is open by now. The reward found the
    // level answered and left the progress alone.
    EXPECT_TRUE(win->IsShow());
    EXPECT_EQ(Record().Progress(), 0);
    EXPECT_EQ(Record().Levels()[0], Status::Win);
    Tap("WinView/Panel/Card/Continue");
    WaitForLevel();
    EXPECT_EQ(Record().Progress(), 1);
    EXPECT_EQ(Record().Levels(), (Statuses{Status::Win, Status::Current, Status::Lock, Status::Lock}));
}

TEST_F(PanelColorGameplayTest, BoostersActOnlyOnAnEarnedReward) {
    Record().SetTutorialComplete(true);
    Open();
    auto shownButtons = [this] {
        int shown = 0;
        for (auto& button : Answers()->ColorButtons()) shown += button->Owner()->IsActiveSelf();
        return shown;
    };
    auto* hand = At("Canvas/PanelColorGameplay/Answers/HintHand");
    // The decrease booster uses the rewarding ad that is waiting, and the first hint tap gets this
    // declined one.
    NextRewardedDeclined();  // the ad after the one waiting now

    Tap("Boosters/Decrease");
    RunThroughRewarded();
    // Two wrong colours are hidden; the right one and one wrong colour stay.
    EXPECT_EQ(shownButtons(), 2);
    EXPECT_TRUE(Answers()->ColorButtons()[static_cast<std::size_t>(RightButton())]->Owner()->IsActiveSelf());
    EXPECT_FALSE(ButtonInteractable("Boosters/Decrease"));
    EXPECT_TRUE(ButtonInteractable("Boosters/Hint"));

    Tap("Boosters/Hint");  // closed before its reward
    Run(2);
    EXPECT_FALSE(hand->IsActiveSelf());
    // Without the reward the effect never ran, so the button was not switched off and can be
    // tapped again.
    EXPECT_TRUE(ButtonInteractable("Boosters/Hint"));

    Run(2);  // the next ad has loaded
    Tap("Boosters/Hint");
    RunThroughRewarded();
    EXPECT_TRUE(hand->IsActiveSelf());
    EXPECT_FALSE(ButtonInteractable("Boosters/Hint"));
    // Three taps give six events: the declined hint is logged like the others.
    EXPECT_EQ(ScreenEvents(), (std::vector<std::string>{"ButtonClick(ButtonName=PanelGameGuessColor_Decrease)",
                                                  "Use_Item(Item_Name=DecreaseColor)",
                                                  "ButtonClick(ButtonName=PanelGameGuessColor_Hint)",
                                                  "Use_Item(Item_Name=HintColor)",
                                                  "ButtonClick(ButtonName=PanelGameGuessColor_Hint)",
                                                  "Use_Item(Item_Name=HintColor)"}));
    EXPECT_EQ(Haptics(HapticPreset::LightImpact), 0) << "boosters click without a haptic";
}

TEST_F(PanelColorGameplayTest, AStoredRoundThatDoesNotFitItsAssetStartsOver) {
    struct Case {
        const char* name;
        int levels;
        int progress;
    };
    // The round has four levels. The first two cases differ in size (7 and 2 against 4); the last
    // two have the right size but a progress of 6 or -3, which the range check catches.
    for (Case c : {Case{"more levels stored", 7, 2}, Case{"fewer levels stored", 2, 1}, Case{"progress past the round", 4, 6},
                   Case{"negative progress", 4, -3}}) {
        SCOPED_TRACE(c.name);
        // Without this, a warning from an earlier case would satisfy the check below.
        Logged().Clear();
        Record().SetupRound(c.levels);
        // Runs zero times for a negative progress; that case replaces the whole record from JSON
        // instead, because steps upwards cannot reach it.
        for (int i = 0; i < c.progress; ++i) Record().IncreaseLevel();
        if (c.progress < 0) Record() = nlohmann::json::parse(R"({"_levels": [0, 0, 0, 0], "_progress": -3})").get<GuessColorData>();
        Open();
        EXPECT_EQ(Record().Levels(), (Statuses{Status::Current, Status::Lock, Status::Lock, Status::Lock}));
        EXPECT_EQ(Record().Progress(), 0);
        EXPECT_TRUE(Logged().ContainsSubstring(LogLevel::Warning, "does not fit round 0 of 4 levels; the round starts over"));
        screen->Back_OnClick();
        Run(1);
    }
}

TEST_F(PanelColorGameplayTest, TheRatingPopUpOnTheWinViewKeepsTheRectangleBackUntilItCloses) {
    Open();
    PlayLevel(true);
    auto* rate = KX::Rate::RateManager::I();
    ASSERT_NE(rate, nullptr);
    EXPECT_TRUE(rate->IsShow());
    Run(2);
    EXPECT_FALSE(CentreRectangleShown());
    EXPECT_FALSE(BottomZoneShown()) << "the rating check takes the bottom zone away";

    rate->HidePopup();
    Run(1);
    EXPECT_TRUE(CentreRectangleShown());
    EXPECT_TRUE(CentreRectangleAtResultPoint());
    EXPECT_TRUE(BottomZoneShown()) << "the small banner";

    Tap("WinView/Panel/Card/Continue");
    EXPECT_FALSE(CentreRectangleShown());
    EXPECT_TRUE(BottomZoneShown());
    EXPECT_EQ(ScreenEvents().back(), "ButtonClick(ButtonName=PanelGameGuessColorWin_Continue)");
}

TEST_F(PanelColorGameplayTest, TheLoseViewSkipsOnlyOnAnEarnedRewardAndTheLevelKeepsItsLoss) {
    Open();
    NextRewardedDeclined();  // the ad after the one waiting now
    PlayLevel(false);
    KX::Rate::RateManager::I()->HidePopup();
    Run(1);
    Tap("LoseView/Panel/Card/Skip");
    EXPECT_EQ(ScreenEvents().back(), "ButtonClick(ButtonName=PanelGameGuessColorLose_Skip)");
    RunThroughRewarded();
    WaitForLevel();
    EXPECT_FALSE(lose->IsShow());
    // The skip in the lose view moves on without touching the status, so the loss stays in the
    // record.
    EXPECT_EQ(Record().Progress(), 1);
    EXPECT_EQ(Record().Levels()[0], Status::Lose);

    PlayLevel(false);
    Run(1);
    ASSERT_TRUE(CentreRectangleShown());
    Tap("LoseView/Panel/Card/Skip");  // closed before its reward
    Run(3);
    EXPECT_TRUE(lose->IsShow());
    EXPECT_EQ(Record().Progress(), 1);
    EXPECT_EQ(Record().Levels()[1], Status::Lose);
    EXPECT_TRUE(CentreRectangleShown()) << "the rectangle stays with the open view";
}

TEST_F(PanelColorGameplayTest, LeavingEndsTheVideoAndThePendingResultAndTheNextVisitResumesTheLevel) {
    Open();
    Pick(RightButton());
    ASSERT_TRUE(RunUntil([this] { return screen->DelayTween().IsActive(); }, 60 * 10));
    // Leaves during the wait, when the result is stored but its view is still to come.
    Tap("Header/Back");
    EXPECT_FALSE(screen->IsShow());
    EXPECT_FALSE(Video()->Player()->IsPlaying());
    EXPECT_FALSE(screen->DelayTween().IsActive());
    EXPECT_EQ(ScreenEvents().back(), "ButtonClick(ButtonName=PanelGameGuessColor_Back)");
    // Longer than the whole delay: a tween that survived Hide would have opened the win view.
    Run(4);
    EXPECT_FALSE(win->IsShow());
    EXPECT_EQ(Record().Levels()[0], Status::Win);

    Open();
    EXPECT_EQ(Record().Progress(), 0);
    // LoadLevel marks the level current again, which replaces the stored win.
    EXPECT_EQ(Record().Levels()[0], Status::Current) << "the level is played again";
    EXPECT_NEAR(Video()->Player()->GetTime(), 0, 1e-9);
}

TEST_F(PanelColorGameplayTest, AResultViewGoesWithTheScreen) {
    Open();
    PlayLevel(false);
    // Hide closes the result views itself; this way out does not go through the back button.
    screen->Hide();  // another screen shown through the registry
    EXPECT_FALSE(lose->IsShow());
    Open();
    EXPECT_FALSE(lose->IsShow());
    EXPECT_EQ(Record().Levels()[0], Status::Current);
}

TEST_F(PanelColorGameplayTest, WithoutASettingsHostTheSettingsButtonLeavesTheLevelRunning) {
    // Removes the hosts by the type name SettingPanel searches for, so Setting_OnClick returns
    // before it pauses anything.
    for (PanelBase* panel : engine::FindAll<PanelBase>(true))
        if (panel->GetType().fullName == "PanelSetting") engine::Object::DestroyNow(panel->Owner());
    Open();
    Pick(RightButton());
    Run(1);
    Tap("Header/Settings");
    EXPECT_TRUE(Video()->Player()->IsPlaying());
    ASSERT_TRUE(RunUntilResult());
    EXPECT_TRUE(win->IsShow());
}

}  // namespace
