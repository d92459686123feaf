/*
 * Plays the quiz controller against a prepared scene: each test stores solved flags, loads a
 * level, raises channels or taps answers, and lets game time run. Results are read from the
 * recorded events, the stored flags and level, and the analytics texts. Events are often cleared
 * after loading, so the later comparisons cover only what the step under test raised. Delays are
 * checked by stopping just short of the limit and then stepping past it.
 */
#include "games/quiz/GameController.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "foundation/core/QuizGate.h"
#include "games/quiz/testkit/QuizTestScene.h"

namespace {

using Strings = std::vector<std::string>;

class GameControllerTest : public QuizTestScene {};

// Level 0 has four questions; the level loads at the stored solved count, and a solved question
// there sends the choice to the last unsolved one in list order.
struct LoadCase {
    // The solved positions to store, and the position that is expected to be current after
    // loading.
    std::vector<int> solved;
    int current;
};

TEST_F(GameControllerTest, ALevelLoadsAtTheStoredProgressWithTheLastUnsolvedQuestionWhenThatOneIsSolved) {
    // The solved count is the first guess. {0, 2} points at 2, which is solved, so the last
    // unsolved one, 3, is taken; {0, 1} points at 2, which is free; {3} points at 1, also free.
    const LoadCase cases[] = {{{}, 0}, {{0, 2}, 3}, {{0, 1}, 2}, {{1}, 3}, {{3}, 1}, {{0, 1, 2}, 3}};
    for (const auto& c : cases) {
        StoreOnlySolved(4, c.solved);
        events.clear();
        // Stopping raises a ChooseAnswer event after the list was cleared, which is why the checks
        // below filter by event name and do not compare the whole list.
        game->StopGame();
        game->LoadLevel();
        SCOPED_TRACE("solved " + std::to_string(c.solved.size()) + ", current " + std::to_string(c.current));
        EXPECT_EQ(CurrentPosition(), c.current);
        EXPECT_EQ(game->QuestIndex(), c.current);
        EXPECT_EQ(game->QuestDones().size(), c.solved.size());
        for (int p : c.solved) EXPECT_TRUE(game->CheckQuestDone(Quest(0, p)));
        EXPECT_EQ(EventsOf("LoadLevel"), Strings{"LoadLevel Level_0"});
        EXPECT_EQ(EventsOf("LoadList"), Strings{"LoadList 4"});
    }
}

TEST_F(GameControllerTest, LoadingALevelResetsTheFillsAndSetsPlaying) {
    auto* down = engine::SceneObject::Find("FillDown")->GetComponent<engine::ui::Image>();
    auto* up = engine::SceneObject::Find("FillUp")->GetComponent<engine::ui::Image>();
    // Both fills start away from their reset values, so the checks fail if loading leaves them
    // alone.
    down->SetFillAmount(0.3f);
    up->SetFillAmount(0.7f);
    game->LoadLevel();
    EXPECT_FLOAT_EQ(down->FillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(up->FillAmount(), 0.0f);
    EXPECT_EQ(State(), TypeStateGame::Playing);
    // The level asset reaches its listeners before the question list.
    EXPECT_EQ(events, (Strings{"LoadLevel Level_0", "LoadList 4"}));
}

TEST_F(GameControllerTest, ARightAnswerOnTheLastUnsolvedQuestionCompletesTheLevel) {
    StoreSolved({0, 1, 2});
    game->LoadLevel();
    ASSERT_EQ(CurrentPosition(), 3);
    events.clear();

    Tap(Quest(0, 3));
    // The controller hears the answer first and shows it at once.
    EXPECT_EQ(events, (Strings{"CheckAnswer Quest_0_3", "ChooseAnswer Quest_0_3"}));
    // The flag is stored in the same step as the tap, before any time has run.
    EXPECT_EQ(StoredSolved(4), (std::vector<int>{0, 1, 2, 3}));
    // 2.95 and then 0.1 seconds put the two checks on either side of the 3 second delay.
    Run(2.95);
    EXPECT_TRUE(EventsOf("DoneQuest").empty());
    Run(0.1);
    EXPECT_EQ(EventsOf("DoneQuest").size(), 1u);

    // After the reward clip the done sub-panel moves on.
    Void("NextQuest")->RaiseEvent();
    // The new level number is stored and the old flags are cleared at once; only the win event and
    // the analytics entry wait for the 0.2 seconds, reached between 0.15 and 0.25.
    EXPECT_EQ(PrefManager::GetInt("Level", 0), 1);
    EXPECT_TRUE(StoredSolved(4).empty());
    Run(0.15);
    EXPECT_TRUE(EventsOf("GameWin").empty());
    EXPECT_TRUE(AnalyticsTexts().empty());
    Run(0.1);
    EXPECT_EQ(EventsOf("GameWin").size(), 1u);
    // Reports the level just finished: level 0 is sent as 1, although the stored level has already
    // moved on.
    EXPECT_EQ(AnalyticsTexts(), Strings{"Level_Completed(Level=1)"});
}

TEST_F(GameControllerTest, AWrongAnswerLosesHalfASecondLaterAndKeepsTheQuestion) {
    PrefManager::SetInt("Level", 2);  // level number 2, reported as 3
    game->LoadLevel();
    UIItemQuestSO* current = game->CurQuest();
    ASSERT_EQ(current, Quest(2, 0));
    events.clear();

    Tap(Quest(2, 4));
    // The event names the right question, 0, although card 4 was tapped.
    EXPECT_EQ(EventsOf("CheckAnswer"), Strings{"CheckAnswer Quest_2_0"});
    // 0.45 and then 0.55 seconds in total lie on either side of the half second before a loss.
    Run(0.45);
    EXPECT_TRUE(EventsOf("GameLose").empty());
    Run(0.1);
    EXPECT_EQ(EventsOf("GameLose").size(), 1u);
    EXPECT_EQ(AnalyticsTexts(), Strings{"Level_Lose(Level=3)"});
    EXPECT_EQ(game->CurQuest(), current);
    EXPECT_TRUE(StoredSolved(6).empty());
    EXPECT_TRUE(EventsOf("DoneQuest").empty());
}

TEST_F(GameControllerTest, ATimeOutLosesWithoutALoseEventInAnalytics) {
    game->LoadLevel();
    events.clear();
    // What the screen does when the reply time runs out.
    QuestChannel("ChooseAnswer")->RaiseEvent(nullptr);
    Void("GameLose")->RaiseEvent();
    // Longer than the half second loss delay, so a judgement wrongly started by the null answer
    // would show up as a second GameLose and an analytics entry.
    Run(1.0);
    EXPECT_EQ(events, (Strings{"ChooseAnswer none", "GameLose"}));
    EXPECT_TRUE(AnalyticsTexts().empty());
}

TEST_F(GameControllerTest, SkippingTheLastUnsolvedQuestionCompletesTheLevelWithoutStoringItsFlag) {
    // Three solved make position 3 the first guess; that one is solved, so the search ends on 2.
    StoreSolved({0, 1, 3});
    game->LoadLevel();
    ASSERT_EQ(CurrentPosition(), 2);
    events.clear();
    Void("SkipQuest")->RaiseEvent();
    // The level moves on during the raise itself, with no game time run.
    EXPECT_EQ(PrefManager::GetInt("Level", 0), 1);
    EXPECT_TRUE(StoredSolved(4).empty());
    Run(0.25);
    // NextQuest is recorded before SkipQuest because the controller raises it while it is still
    // handling the skip.
    EXPECT_EQ(events, (Strings{"NextQuest", "SkipQuest", "GameWin"}));
    EXPECT_EQ(AnalyticsTexts(), Strings{"Level_Completed(Level=1)"});
}

TEST_F(GameControllerTest, ASkippedQuestionCountsInThisVisitOnlyAndIsAskedAgainLater) {
    game->LoadLevel();
    Void("SkipQuest")->RaiseEvent();
    EXPECT_EQ(CurrentPosition(), 1);
    EXPECT_TRUE(game->CheckQuestDone(Quest(0, 0)));
    EXPECT_TRUE(StoredSolved(4).empty());

    // Leaving and coming back: the skipped question comes first again.
    Void("GameQuit")->RaiseEvent();
    game->LoadLevel();
    // Loading rebuilds the solved list from storage, where the skip left no flag, so the count is
    // 0 again.
    EXPECT_EQ(CurrentPosition(), 0);
    EXPECT_FALSE(game->CheckQuestDone(Quest(0, 0)));
}

TEST_F(GameControllerTest, TheNextQuestionFollowsTheListAndWrapsToTheLastUnsolved) {
    // One solved question makes position 1 current, and each right answer then moves the index on
    // by one.
    StoreSolved({0});
    game->LoadLevel();
    ASSERT_EQ(CurrentPosition(), 1);
    Tap(Quest(0, 1));
    Run(3.1);
    Void("NextQuest")->RaiseEvent();
    EXPECT_EQ(CurrentPosition(), 2);
    Tap(Quest(0, 2));
    Run(3.1);
    Void("NextQuest")->RaiseEvent();
    EXPECT_EQ(CurrentPosition(), 3);
    EXPECT_EQ(StoredSolved(4), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(EventsOf("GameWin").empty());

    // Past the end of the list the walk starts over at the first position.
    StoreOnlySolved(4, {1, 2});
    game->StopGame();
    game->LoadLevel();
    ASSERT_EQ(CurrentPosition(), 3);
    Tap(Quest(0, 3));
    Run(3.1);
    Void("NextQuest")->RaiseEvent();
    EXPECT_EQ(CurrentPosition(), 0);
    EXPECT_EQ(game->QuestIndex(), 0);
}

// Half the unsolved cards, rounded down, go, and never the right one.
TEST_F(GameControllerTest, DecreaseHidesHalfTheUnsolvedCardsButNeverTheRightOne) {
    struct Case {
        std::vector<int> solved;
        std::size_t hidden;
    };
    // The level has five questions, so 5, 4, 3, 2 and 1 unsolved halve to 2, 2, 1, 1 and 0 hidden
    // cards.
    const Case cases[] = {{{}, 2}, {{0}, 2}, {{0, 1}, 1}, {{0, 1, 2}, 1}, {{0, 1, 2, 3}, 0}};
    for (const auto& c : cases) {
        StoreOnlySolved(5, c.solved);
        PrefManager::SetInt("Level", 1);
        game->StopGame();
        game->LoadLevel();
        // Several seeds give different shuffles, so the right card gets the chance to fall among
        // the first ones, where it has to be passed over.
        for (int seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE("unsolved " + std::to_string(5 - c.solved.size()) + ", seed " + std::to_string(seed));
            engine::Random::InitState(static_cast<std::uint32_t>(seed));
            events.clear();
            game->Decrease();
            Strings hidden = EventsOf("HideAnswer");
            EXPECT_EQ(hidden.size(), c.hidden);
            // Gathering the names in a set shows that no card is hidden twice.
            std::set<std::string> distinct(hidden.begin(), hidden.end());
            EXPECT_EQ(distinct.size(), hidden.size());
            EXPECT_FALSE(distinct.count("HideAnswer " + game->CurQuest()->GetName()));
            for (int p : c.solved) EXPECT_FALSE(distinct.count("HideAnswer " + QuestName(1, p)));
        }
    }
}

TEST_F(GameControllerTest, MasterHintHidesEveryCardButTheRightOneSolvedOnesIncluded) {
    StoreSolved({0, 2});
    PrefManager::SetInt("Level", 1);
    game->LoadLevel();
    // Two solved point at position 2, which is solved, so the last of the five questions is
    // current and the other four are hidden.
    ASSERT_EQ(CurrentPosition(), 4);
    events.clear();
    game->MasterHint();
    EXPECT_EQ(events, (Strings{"HideAnswer Quest_1_0", "HideAnswer Quest_1_1", "HideAnswer Quest_1_2", "HideAnswer Quest_1_3"}));
}

TEST_F(GameControllerTest, TheSwapPicksOnlyUnsolvedQuestions) {
    StoreSolved({1, 3});
    PrefManager::SetInt("Level", 2);
    game->LoadLevel();
    std::set<int> picked;
    // Four questions are open, so 60 draws are practically certain to reach each of them, while a
    // solved one would appear as an extra entry.
    for (int i = 0; i < 60; ++i) {
        Void("RandomQuest")->RaiseEvent();
        picked.insert(CurrentPosition());
        EXPECT_EQ(game->QuestIndex(), CurrentPosition());
    }
    EXPECT_EQ(picked, (std::set<int>{0, 2, 4, 5}));
}

TEST_F(GameControllerTest, LeavingCancelsAPendingJudgementAndStopsTheClip) {
    game->LoadLevel();
    game->StartVisualizer();
    ASSERT_TRUE(audioController->Sampler()->IsPlaying());
    Tap(Quest(0, 0));
    events.clear();
    Void("GameQuit")->RaiseEvent();
    EXPECT_FALSE(audioController->Sampler()->IsPlaying());
    // The controller stops the game while handling GameQuit, so the null answer is recorded before
    // the quit itself.
    EXPECT_EQ(events, (Strings{"ChooseAnswer none", "GameQuit"}));
    EXPECT_EQ(game->QuestIndex(), 0);
    // Runs past the 3 second delay of the right answer, so a judgement that was still alive would
    // have raised DoneQuest.
    Run(5.0);
    EXPECT_EQ(events, (Strings{"ChooseAnswer none", "GameQuit"}));
    // The answer given stays stored: the next visit starts past it.
    EXPECT_EQ(StoredSolved(4), std::vector<int>{0});
}

TEST_F(GameControllerTest, ALevelStoredAsFullySolvedCompletesAtOnceAndTheNextOneLoads) {
    StoreSolved({0, 1, 2, 3});
    game->LoadLevel();
    EXPECT_EQ(PrefManager::GetInt("Level", 0), 1);
    EXPECT_EQ(game->CurLevel()->GetName(), "Level_1");
    EXPECT_EQ(CurrentPosition(), 0);
    EXPECT_TRUE(game->QuestDones().empty());
    // Flags are keyed by position alone, so any left from the finished level would count as solved
    // in Level_1.
    EXPECT_TRUE(StoredSolved(6).empty());
    EXPECT_EQ(events, (Strings{"LoadLevel Level_1", "LoadList 5"}));
    EXPECT_EQ(State(), TypeStateGame::Playing);
}

TEST_F(GameControllerTest, PauseThroughTheGateHoldsTheClipAndTheStateAndResumeReleasesThem) {
    ASSERT_TRUE(QuizGate::IsInstalled());
    game->LoadLevel();
    game->StartVisualizer();
    Run(0.5);
    QuizGate::PauseGame(true);
    EXPECT_EQ(State(), TypeStateGame::Pause);
    EXPECT_FALSE(audioController->Sampler()->IsPlaying());
    auto* down = engine::SceneObject::Find("FillDown")->GetComponent<engine::ui::Image>();
    const float held = down->FillAmount();
    // The five paused seconds must not count. The clip gets 0.5 seconds before the pause and 1.8
    // after it, 2.3 in all, before the event is expected.
    Run(5.0);
    EXPECT_FLOAT_EQ(down->FillAmount(), held);
    EXPECT_TRUE(EventsOf("PlaySoundStart").empty());
    QuizGate::PauseGame(false);
    EXPECT_EQ(State(), TypeStateGame::Playing);
    EXPECT_TRUE(audioController->Sampler()->IsPlaying());
    Run(1.8);
    EXPECT_EQ(EventsOf("PlaySoundStart").size(), 1u);

    // In the answer stage there is no clip: only the state changes, and resuming starts nothing.
    QuizGate::PauseGame(true);
    EXPECT_EQ(State(), TypeStateGame::Pause);
    QuizGate::PauseGame(false);
    EXPECT_EQ(State(), TypeStateGame::Playing);
    EXPECT_FALSE(audioController->Sampler()->IsPlaying());
}

TEST_F(GameControllerTest, TheGateForgetsTheControllerWithItsObject) {
    ASSERT_TRUE(QuizGate::IsInstalled());
    // Destroying the object runs the controller's OnDestroy, which takes it out of the gate.
    engine::Object::DestroyNow(game->Owner());
    EXPECT_FALSE(QuizGate::IsInstalled());
}

TEST_F(GameControllerTest, TheSeedSettingFixesTheDrawsThatFollowEachLevelLoad) {
    auto draws = [] {
        std::vector<int> out;
        for (int i = 0; i < 6; ++i) out.push_back(engine::Random::Range(0, 1000));
        return out;
    };
    engine::Settings::Set(GameController::kSeedSetting, 77);
    game->LoadLevel();
    const auto first = draws();
    // The first six draws have moved the generator on, so the same numbers can come again only if
    // this load seeds it anew.
    game->LoadLevel();
    EXPECT_EQ(draws(), first);
}

}  // namespace
