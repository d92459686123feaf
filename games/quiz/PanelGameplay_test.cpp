/*
 * Plays the quiz screen through one question's course (count-down, voice, answer stage, then
 * reward and win, or loss) and checks what it shows, sounds and reports on the way. Game time
 * moves through Run, and many checks sit just before and just after a moment so that its delay is
 * pinned from both sides. Screen parts are reached by object path, so renaming a scene object
 * breaks the tests. Sounds are compared as play counts and analytics as event text. Taps on cards
 * come after ReachAnswerStage, because the cards are inactive before it.
 */
#include "games/quiz/PanelGameplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/AudioSampler.h"
#include "engine/media/VideoPlayer.h"
#include "foundation/core/QuizGate.h"
#include "foundation/persistence/GamePlayManager.h"
#include "games/quiz/AudioController.h"
#include "games/quiz/LevelEventChannelSO.h"
#include "games/quiz/testkit/QuizScreenTest.h"
#include "services/ads/MrecAdsLoader.h"

namespace {

using Strings = std::vector<std::string>;

// Fractions are cut off, never rounded up: 59.99 stays "00:59" and 0.01 is already "00:00". A
// negative time clamps to zero, and 75.5 carries into the minutes as "01:15".
TEST(PanelGameplayTimeText, ShowsWholeMinutesAndSeconds) {
    const struct {
        float seconds;
        const char* text;
    } cases[] = {{15, "00:15"}, {9.99f, "00:09"}, {3.5f, "00:03"}, {0.01f, "00:00"}, {0, "00:00"},
                 {59.99f, "00:59"}, {60, "01:00"}, {75.5f, "01:15"}, {-2, "00:00"}};
    // The streamed seconds tell which row failed, as the loop goes on after a mismatch.
    for (const auto& c : cases) EXPECT_EQ(PanelGameplay::FormatTime(c.seconds), c.text) << c.seconds;
}

class PanelGameplayTest : public QuizScreenTest {
protected:
    // The tests read this sampler's IsPlaying to tell whether a question's voice is running.
    engine::AudioSampler* Sampler() const { return AudioController::Instance()->Sampler(); }
    engine::VideoPlayer* RewardPlayer() const { return Part<engine::VideoPlayer>("QuestDone"); }
    // Looked up from the canvas and not through Part, because the waveform is an object directly
    // under the canvas and has to be switched off separately when the screen goes.
    static engine::SceneObject* Waveform() { return engine::ui::UIHierarchy::FindByPath("Canvas/QuizWaveform"); }
    float TimerValue() const { return Part<engine::ui::Slider>("Timer")->GetValue(); }
};

TEST_F(PanelGameplayTest, TheCountDownRunsInGameTimeOverTheShuffledCardsThenTheVoicePlays) {
    Open();
    ASSERT_TRUE(screen->IsShow());
    ASSERT_NE(game->CurLevel(), nullptr);
    EXPECT_EQ(TextOf("Header/Title"), game->CurLevel()->Title());
    EXPECT_EQ(Part<engine::ui::Image>("HintEmoji")->GetSprite(), game->CurQuest()->SprHintEmoji());
    // Every question of the level on one card.
    std::vector<UIItemQuestSO*> onCards;
    // The cards are shuffled, so their order is left open. Equal sizes together with every
    // question being found mean that each card holds a different question of the level.
    for (auto* card : Cards()) onCards.push_back(card->Quest());
    ASSERT_EQ(onCards.size(), game->CurLevel()->UIItemQuestSOGroup().size());
    for (const auto& question : game->CurLevel()->UIItemQuestSOGroup())
        EXPECT_NE(std::find(onCards.begin(), onCards.end(), question.Get()), onCards.end()) << question->GetName();
    EXPECT_EQ(screen->Quests().size(), onCards.size());
    EXPECT_FALSE(Shown("Timer"));
    for (const char* booster : {"Swap", "Decrease", "Hint"}) EXPECT_FALSE(Shown(booster)) << booster;

    const struct {
        double at;
        const char* text;
    } steps[] = {{0.5, "3"}, {1.5, "2"}, {2.5, "1"}, {3.2, "Go!"}};
    // Holds the time already run, so each step runs just the difference: 0.5, 1.0, 1.0 and 0.7
    // seconds. The digits are sampled in the middle of their second, away from the change, where a
    // frame more or less cannot matter.
    double now = 0;
    for (const auto& step : steps) {
        Run(step.at - now);
        now = step.at;
        EXPECT_TRUE(Shown("CountDown/Panel")) << step.at;
        EXPECT_EQ(TextOf("CountDown/Panel/Count"), step.text) << step.at;
        EXPECT_FALSE(Sampler()->IsPlaying());
    }
    // Now 3.6 seconds after opening: the panel was still up with "Go!" at 3.2, so the count-down
    // ends and the voice starts between these two points.
    Run(0.4);
    EXPECT_FALSE(Shown("CountDown/Panel"));
    EXPECT_TRUE(Sampler()->IsPlaying()) << "the current question's voice";
    EXPECT_TRUE(Waveform()->IsActiveSelf());
    // The voice alone does not open the cards; they stay inactive until the answer stage.
    for (auto* card : Cards()) EXPECT_FALSE(card->IsActive()) << "no taps before the answer stage";
}

TEST_F(PanelGameplayTest, TheReplyTimerCountsDownWarnsOnceAtThreeAndAHalfSecondsAndLosesAtZero) {
    Open();
    ReachAnswerStage();
    const float reply = game->ReplyTime();
    // The first run below stops at 3.6 seconds left, so a shorter reply time would leave nothing
    // to run before the warning.
    ASSERT_GT(reply, 4.0f);
    EXPECT_EQ(TextOf("Header/Title"), "Choose your answer");
    EXPECT_TRUE(Shown("Timer"));
    EXPECT_EQ(TextOf("Timer/Time"), PanelGameplay::FormatTime(reply));
    EXPECT_FLOAT_EQ(TimerValue(), reply);
    for (const char* booster : {"Swap", "Decrease", "Hint"}) EXPECT_TRUE(Shown(booster)) << booster;
    // Later checks compare with this count, so a warning played earlier cannot disturb them.
    const int warningsBefore = Plays("quiz_warning");

    // Leaves 3.6 seconds, just above the 3.5 of the warning; the text already reads "00:03"
    // because the fraction is cut off.
    Run(reply - 3.5 - 0.1);
    EXPECT_EQ(Plays("quiz_warning"), warningsBefore) << "more than 3.5 s are left";
    EXPECT_EQ(TextOf("Timer/Time"), "00:03");
    // Leaves 3.4 seconds, so the threshold is crossed in this short run and the warning must fall
    // within it.
    Run(0.2);
    EXPECT_EQ(Plays("quiz_warning"), warningsBefore + 1);
    EXPECT_FALSE(Shown("Lose/Panel"));
    // Runs 0.1 seconds longer than what is left, which takes the timer past zero; the text and the
    // slider must then stop at zero and not go below.
    Run(3.5);
    EXPECT_EQ(Plays("quiz_warning"), warningsBefore + 1) << "the warning plays once";
    EXPECT_EQ(TextOf("Timer/Time"), "00:00");
    EXPECT_FLOAT_EQ(TimerValue(), 0);
    EXPECT_TRUE(Shown("Lose/Panel"));
    EXPECT_GE(Plays("lose"), 1);
    for (auto* card : Cards()) EXPECT_FALSE(card->IsActive());
    EXPECT_FALSE(Sent("Level_Lose")) << "a time-out is no wrong answer";
}

TEST_F(PanelGameplayTest, APauseFreezesTheReplyTimerUntilTheQuizResumes) {
    Open();
    ReachAnswerStage();
    Run(2);
    QuizGate::PauseGame(true);
    // The reference text and value are read after a frame under the pause, so a last tick of the
    // timer cannot slip in between reading and comparing.
    Frame();
    const std::string text = TextOf("Timer/Time");
    const float value = TimerValue();
    Run(5);
    EXPECT_EQ(TextOf("Timer/Time"), text);
    EXPECT_FLOAT_EQ(TimerValue(), value);
    EXPECT_FALSE(Shown("Lose/Panel"));
    QuizGate::PauseGame(false);
    Run(1.5);
    // After 1.5 seconds of running, more than one must be gone; the other half second is slack for
    // the resume.
    EXPECT_LT(TimerValue(), value - 1.0f);
}

TEST_F(PanelGameplayTest, ARightAnswerOnTheLastQuestionGoesThroughTheRewardClipToTheWin) {
    // Comes before Open, so that the screen loads a level with only its last question open. One
    // right answer then completes the level.
    SolveAllButLast(6);
    Open();
    ASSERT_EQ(game->CurQuest(), game->CurLevel()->UIItemQuestSOGroup().back().Get());
    for (auto* card : Cards())
        EXPECT_EQ(card->IsSuccess(), card->Quest() != game->CurQuest()) << "the solved cards are masked";
    ReachAnswerStage();
    UIItemQuest* right = RightCard();
    const int dones = Plays("quiz_done");
    Tap(right);
    EXPECT_TRUE(Sent("ButtonClick(ButtonName=ChooseAnswer)"));
    EXPECT_EQ(Plays("quiz_done"), dones + 1);
    EXPECT_TRUE(right->Owner()->GetTransform()->Find("View/Pass")->Owner()->IsActiveSelf());
    EXPECT_FALSE(right->Owner()->GetTransform()->Find("View/Fail")->Owner()->IsActiveSelf());
    // The text at the tap is kept, since any later change would mean that the timer still runs
    // behind the result.
    const std::string timeAtTap = TextOf("Timer/Time");
    Run(2.9);
    EXPECT_EQ(TextOf("Timer/Time"), timeAtTap) << "the timer stopped with the answer";
    EXPECT_FALSE(Shown("QuestDone/Panel"));
    // 3.1 seconds after the tap. The panel was hidden at 2.9, so the reward comes about three
    // seconds after the answer.
    Run(0.2);
    ASSERT_TRUE(Shown("QuestDone/Panel"));
    EXPECT_EQ(RewardPlayer()->GetUrl(), std::string(kRoot) + "Guess/" + game->CurQuest()->UrlName());
    // None of the buttons shows while the clip is still being prepared; Skip appears some time
    // after it plays.
    EXPECT_FALSE(Shown("QuestDone/Panel/Skip"));
    EXPECT_FALSE(Shown("QuestDone/Panel/PlayAgain"));
    EXPECT_FALSE(Shown("QuestDone/Panel/NextQuest"));
    ASSERT_TRUE(RunUntil([this] { return RewardPlayer()->IsPlaying(); }, 120));
    EXPECT_TRUE(RewardPlayer()->IsLooping());
    ASSERT_TRUE(RunUntil([] { return Shown("QuestDone/Panel/Skip"); }, 10));

    Press("QuestDone/Panel/Skip");
    EXPECT_TRUE(Sent("ButtonClick(ButtonName=PanelVideo_SkipVideo)"));
    EXPECT_FALSE(Shown("QuestDone/Panel"));
    EXPECT_FALSE(RewardPlayer()->IsPlaying());
    // Read directly after the skip, before the win panel shows: progress must not depend on the
    // player staying for the win.
    EXPECT_EQ(PrefManager::GetInt("Level", 0), 1) << "the level is complete and stored";
    // The win panel is still hidden at 0.15 seconds and shown by 0.25, so it follows the skip
    // after a short delay.
    Run(0.15);
    EXPECT_FALSE(Shown("Win/Panel"));
    Run(0.1);
    EXPECT_TRUE(Shown("Win/Panel"));
    EXPECT_GE(Plays("win"), 1);
    // The default of true makes a missing key fail, so each of the six flags must have been stored
    // as false again once the level is complete.
    for (int p = 0; p < 6; ++p) EXPECT_FALSE(PrefManager::GetBool(GameController::QuestIndexKey(p), true)) << p;
}

TEST_F(PanelGameplayTest, TheWinButtonsReportTheirNamesAndAskForInterstitialsUnderTheirPlacements) {
    const struct {
        const char* button;
        const char* buttonName;
        const char* placement;
        bool nextLevel;
    } cases[] = {{"Next", "PanelWin_NextLevel", "PanelWin_Next", true}, {"Home", "PanelWin_Home", "PanelWin_Home", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        WinFirstLevel();
        // The fixture's event list keeps growing, so the events before the press are cut away
        // below; otherwise a match from an earlier pass could hide a missing report.
        const std::size_t before = Events().size();
        Press(std::string("Win/Panel/") + c.button);
        EXPECT_FALSE(Shown("Win/Panel"));
        Strings sent = Events();
        sent.erase(sent.begin(), sent.begin() + static_cast<std::ptrdiff_t>(before));
        // Gives the index of the first event that contains the text, or -1 when there is none.
        auto at = [&](const std::string& part) {
            for (std::size_t i = 0; i < sent.size(); ++i)
                if (sent[i].find(part) != std::string::npos) return static_cast<int>(i);
            return -1;
        };
        const int report = at(std::string("ButtonClick(ButtonName=") + c.buttonName + ")");
        const int ad = at(std::string("inters_call_show(placement=") + c.placement + ",");
        EXPECT_GE(report, 0) << ::testing::PrintToString(sent);
        // Also fails when no interstitial was asked for: its index is then -1, which is below the
        // report's.
        EXPECT_GT(ad, report) << "the interstitial is asked for last: " << ::testing::PrintToString(sent);
        if (c.nextLevel) {
            EXPECT_TRUE(screen->IsShow());
            EXPECT_EQ(game->CurLevel()->GetName(), "Level_02");
            EXPECT_TRUE(Shown("CountDown/Panel"));
        }
        Frame();
        // Back to the first level for the next case.
        PrefManager::SetInt("Level", 0);
        // After Next the screen is still shown on the second level, so it has to be closed before
        // the next pass opens the first level anew.
        if (screen->IsShow()) registry->HideByKey("PanelGameplay", {});
        Run(1);
    }
}

TEST_F(PanelGameplayTest, TheRatingPopUpOverTheLoseSubPanelHoldsTheRectangleBackUntilItCloses) {
    // Both rating flags are cleared first, so that the pop-up is still due when the question is
    // lost.
    KX::Rate::RateManager::SetIsRated(false);
    KX::Rate::RateManager::SetIsCallShowRate(false);
    MrecAdsLoader* centre = MrecAdsLoader::I();
    ASSERT_NE(centre, nullptr);
    auto* rate = KX::Rate::RateManager::I();
    ASSERT_NE(rate, nullptr);
    Open();
    ReachAnswerStage();
    // Kept to prove later that Play again repeats this question and does not move on.
    const UIItemQuestSO* current = game->CurQuest();
    Tap(WrongCard());
    Run(0.6);
    ASSERT_TRUE(Shown("Lose/Panel"));
    EXPECT_TRUE(Sent("Level_Lose(Level=1)"));
    EXPECT_TRUE(rate->IsShow()) << "the rating pop-up takes its turn first";
    // Long enough for a delayed rectangle to appear if the pop-up did not hold it back.
    Run(3);
    EXPECT_FALSE(centre->IsMrecShow()) << "no rectangle under the pop-up";
    rate->HidePopup();
    ASSERT_TRUE(RunUntil([&] { return !rate->IsShow(); }, 120));
    // The rectangle may need a moment after the pop-up has closed; it must then come without
    // another tap.
    Run(0.1);
    EXPECT_TRUE(centre->IsMrecShow());

    // Play again: the same question with a new count-down.
    Press("Lose/Panel/PlayAgain");
    EXPECT_FALSE(Shown("Lose/Panel"));
    EXPECT_FALSE(centre->IsMrecShow());
    EXPECT_TRUE(Sent("ButtonClick(ButtonName=PanelLose_PlayAgain)"));
    EXPECT_TRUE(Sent("inters_call_show(placement=PanelLose_PlayAgain,"));
    Run(0.9);
    EXPECT_FALSE(Shown("CountDown/Panel")) << "the cards move first";
    // 1.1 seconds after the tap. The count-down was not up at 0.9, so the cards have about a
    // second to move.
    Run(0.2);
    EXPECT_TRUE(Shown("CountDown/Panel"));
    EXPECT_EQ(game->CurQuest(), current);
    // The fail mark of the wrong card must be gone, or the new try would give that card away.
    for (auto* card : Cards()) EXPECT_FALSE(card->Owner()->GetTransform()->Find("View/Fail")->Owner()->IsActiveSelf());
}

TEST_F(PanelGameplayTest, LeavingTheQuizStopsTheLoopingRewardClip) {
    Open();
    ReachAnswerStage();
    Tap(RightCard());
    ASSERT_TRUE(RunUntil([this] { return RewardPlayer()->IsPlaying(); }, 60 * 6));
    // The texture and its release count are taken while the clip plays, because leaving the quiz
    // clears the clip and releases the texture.
    auto* texture = RewardPlayer()->Target();
    ASSERT_NE(texture, nullptr);
    const int releases = texture->ReleaseCount();
    // Marks the end of the log, so the comparison below covers just the calls made by leaving.
    const std::size_t callsBefore = RewardPlayer()->CallLog().size();
    const std::string level = game->CurLevel()->GetName();
    Press("Header/Back");
    EXPECT_TRUE(Sent("ButtonClick(ButtonName=PanelGameplay_Back)"));
    EXPECT_TRUE(Sent("inters_call_show(placement=PanelGameplay_Back,"));
    EXPECT_FALSE(RewardPlayer()->IsPlaying());
    const auto& calls = RewardPlayer()->CallLog();
    // The list is compared whole: stop, rewind to frame 0, then drop the clip. An extra or
    // reordered call fails as well.
    EXPECT_EQ(Strings(calls.begin() + static_cast<std::ptrdiff_t>(callsBefore), calls.end()),
              (Strings{"Stop", "frame=0", "clip=none"}));
    EXPECT_GT(texture->ReleaseCount(), releases);
    EXPECT_FALSE(Shown("QuestDone/Panel"));
    // Gives a step still pending from the right answer time to fire; neither the clip nor the
    // level may change.
    Run(3);
    EXPECT_FALSE(RewardPlayer()->IsPlaying()) << "nothing starts it again";
    EXPECT_EQ(game->CurLevel()->GetName(), level);
}

TEST_F(PanelGameplayTest, LeavingDuringTheCountDownPlaysNoVoiceAndStartsNoTimer) {
    Open();
    // Well inside the count-down, which lasts more than three seconds.
    Run(1.2);
    ASSERT_TRUE(Shown("CountDown/Panel"));
    Press("Header/Back");
    // Longer than the rest of the count-down, so a voice or timer that survived the leave would
    // have started by now.
    Run(8);
    EXPECT_FALSE(Sampler()->IsPlaying());
    EXPECT_FALSE(Shown("CountDown/Panel"));
    EXPECT_FALSE(Shown("Timer"));
    EXPECT_FALSE(Shown("Lose/Panel"));
    EXPECT_FALSE(Waveform()->IsActiveSelf()) << "the waveform goes with the screen";
}

TEST_F(PanelGameplayTest, ASecondVisitShowsNoResultLeftFromTheFirst) {
    Open();
    ReachAnswerStage();
    Tap(WrongCard());
    Run(0.6);
    ASSERT_TRUE(Shown("Lose/Panel"));
    Press("Header/Back");
    Run(1);
    // The first visit ended on the lose panel. The new one must open on the count-down, so the
    // result has to be cleared between the two.
    Open();
    EXPECT_FALSE(Shown("Lose/Panel"));
    EXPECT_TRUE(Shown("CountDown/Panel"));
}

TEST_F(PanelGameplayTest, CardsBeyondTheLevelsQuestionsAreHiddenWithAWarning) {
    Open();
    // Copies the first four entries of the level's own group, which makes a short level without an
    // asset for it.
    QuestList four(game->CurLevel()->UIItemQuestSOGroup().begin(), game->CurLevel()->UIItemQuestSOGroup().begin() + 4);
    Logged().Clear();
    // Raising the load channel by hand refills the open screen, so the same six cards now face
    // four questions.
    dynamic_cast<LevelEventChannelSO*>(engine::World::Get().FindAsset("QuizLoadLevelChannel"))->RaiseEvent(four);
    int shown = 0;
    // Adds one for each active card, as the bool converts to 0 or 1.
    for (auto* card : Cards()) shown += card->Owner()->IsActiveSelf();
    EXPECT_EQ(shown, 4);
    EXPECT_EQ(screen->Quests().size(), 4u);
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::Warning,
                                  "PanelGameplay: the level has 4 question(s) for 6 cards; the cards without a question are hidden"))
        << LogText();
    // A full level shows every card again.
    dynamic_cast<LevelEventChannelSO*>(engine::World::Get().FindAsset("QuizLoadLevelChannel"))
        ->RaiseEvent(game->CurLevel()->UIItemQuestSOGroup());
    shown = 0;
    for (auto* card : Cards()) shown += card->Owner()->IsActiveSelf();
    EXPECT_EQ(shown, 6);
}

}  // namespace

namespace {

TEST_F(PanelGameplayTest, TheDecreaseBoosterHidesHalfTheOpenCardsAndGivesTheFullReplyTimeBack) {
    Open();
    ReachAnswerStage();
    // Uses up about four seconds first; without that, a timer set back to the full reply time
    // would look the same as one left alone.
    Run(4);
    const float reply = game->ReplyTime();
    ASSERT_LT(TimerValue(), reply - 3);
    auto* decrease = Part<MyButton>("Decrease");
    ASSERT_NE(decrease, nullptr);
    ASSERT_TRUE(decrease->Interactable());
    Press("Decrease");
    EXPECT_TRUE(Sent("ButtonClick(ButtonName=PanelGameplay_Decrease)"));
    EXPECT_TRUE(Sent("Use_Item(Item_Name=Decrease)"));
    // The effect waits for the reward, so the test runs on until the button locks, which is the
    // sign that the booster was spent.
    ASSERT_TRUE(RunUntil([&] { return !decrease->Interactable(); }, 60 * 40)) << "the reward is earned";
    Frame();
    // The tolerance covers what the timer has already counted down again since the reward.
    EXPECT_NEAR(TimerValue(), reply, 0.1f);
    int masked = 0;
    for (auto* card : Cards()) {
        const bool isMasked = card->Owner()->GetTransform()->Find("View/Mask")->Owner()->IsActiveSelf();
        if (card->Quest() == game->CurQuest()) {
            EXPECT_FALSE(isMasked) << "the right card stays open";
        }
        masked += isMasked;
    }
    // Six cards are open, so half is three, all taken from the five wrong ones.
    EXPECT_EQ(masked, 3) << "half of six open cards";
    // Using one booster locks that one alone.
    EXPECT_TRUE(Part<MyButton>("Hint")->Interactable());
}

}  // namespace
