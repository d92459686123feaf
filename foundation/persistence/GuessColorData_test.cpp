/*
 * Checks the colour game's record from a fresh state through set-up, marking, moving on and the
 * change of round. Each test builds its own record and drives it through the public calls alone.
 * The last two cover the edges: indexes outside the round, where the logged warnings are counted,
 * and the exact stored text, which is then read back.
 */
#include "foundation/persistence/GuessColorData.h"

#include <gtest/gtest.h>

#include "engine/testkit/EngineTest.h"

namespace {

using engine::LogLevel;
using Status = GuessColorData::StatusType;
using Statuses = std::vector<Status>;

class GuessColorDataTest : public engine::EngineTest {};

TEST_F(GuessColorDataTest, ANewRecordIsSetUpWithEveryLevelLockedFromTheFirst) {
    GuessColorData record;
    EXPECT_TRUE(record.IsNew());
    EXPECT_EQ(record.Progress(), 0);
    EXPECT_EQ(record.Round(), 0);
    EXPECT_FALSE(record.TutorialComplete());

    record.SetupRound(5);
    EXPECT_FALSE(record.IsNew());
    EXPECT_EQ(record.Levels(), Statuses(5, Status::Lock));
    EXPECT_EQ(record.Progress(), 0);
}

TEST_F(GuessColorDataTest, TheStatusCallsMarkTheCurrentLevel) {
    struct Case {
        void (GuessColorData::*mark)();
        Status status;
    };
    for (Case c : {Case{&GuessColorData::CurrentLevel, Status::Current}, Case{&GuessColorData::LoseLevel, Status::Lose},
                   Case{&GuessColorData::WinLevel, Status::Win}}) {
        GuessColorData record;
        record.SetupRound(4);
        record.IncreaseLevel();
        record.IncreaseLevel();
        (record.*c.mark)();
        // Two steps from index 0 make index 2 current, so the mark lands on the third of four
        // levels and its neighbours stay locked.
        EXPECT_EQ(record.Levels(), (Statuses{Status::Lock, Status::Lock, c.status, Status::Lock}));
    }
}

TEST_F(GuessColorDataTest, SettingUpAgainStartsTheRoundOver) {
    GuessColorData record;
    record.SetupRound(3);
    record.WinLevel();
    record.IncreaseLevel();
    // The second set-up is shorter and comes after a win, so a leftover status or an old length
    // would show.
    record.SetupRound(2);
    EXPECT_EQ(record.Levels(), Statuses(2, Status::Lock));
    EXPECT_EQ(record.Progress(), 0);
}

TEST_F(GuessColorDataTest, RoundsCycleAndEachNextRoundEmptiesTheStatuses) {
    GuessColorData record;
    std::vector<int> rounds;
    for (int i = 0; i < 4; ++i) {
        record.SetupRound(3);
        record.IncreaseLevel();
        record.NextRound();
        EXPECT_TRUE(record.IsNew());
        // Set-up puts the index at 0 and one step makes it 1; NextRound() must leave it there.
        EXPECT_EQ(record.Progress(), 1) << "the progress waits for the next set-up";
        rounds.push_back(record.Round());
    }
    // Four passes from round 0 go past the last round, 2, and show the wrap to 0.
    EXPECT_EQ(rounds, (std::vector<int>{1, 2, 0, 1}));
}

TEST_F(GuessColorDataTest, ALevelOutsideTheRoundIsLeftAloneWithAWarning) {
    GuessColorData record;
    record.SetupRound(2);
    record.IncreaseLevel();
    record.IncreaseLevel();
    record.WinLevel();
    record.SetLevel(-1, Status::Lose);
    EXPECT_EQ(record.Levels(), Statuses(2, Status::Lock));
    // One warning is for WinLevel() at index 2 of a two-level round, the other for index -1.
    EXPECT_EQ(Logged().Count(LogLevel::Warning), 2);
    EXPECT_TRUE(Logged().Contains(LogLevel::Warning,
                                  "GuessColorData: level 2 is outside the round of 2 levels; its status is not changed"));

    GuessColorData empty;
    // Without a set-up even index 0 is outside, so the mark must not create a level.
    empty.CurrentLevel();
    EXPECT_TRUE(empty.IsNew());
}

TEST_F(GuessColorDataTest, StoredNamesAndValuesStay) {
    GuessColorData record;
    record.SetupRound(3);
    record.WinLevel();
    record.IncreaseLevel();
    record.LoseLevel();
    record.SetTutorialComplete(true);
    // The text pins Win as 3, Lose as 2 and Lock as 0, along with the member names; changing
    // either would make records already stored read differently.
    EXPECT_EQ(engine::StoreJson::ToText(record),
              R"({"_levels":[3,2,0],"_progress":1,"_round":0,"_tutorialCompleted":true})");
    GuessColorData back = nlohmann::json::parse(engine::StoreJson::ToText(record)).get<GuessColorData>();
    EXPECT_EQ(back.Levels(), record.Levels());
    EXPECT_EQ(back.Progress(), 1);
    EXPECT_TRUE(back.TutorialComplete());
}

}  // namespace
