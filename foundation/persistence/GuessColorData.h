#pragma once
#include <cstdint>
#include <vector>

#include "engine/store/StoreJson.h"

// The colour game's progress, kept inside the save record so that it is written with it. The
// operations change it in place; storing it is the save record's business. An operation on a
// level outside the status array changes nothing and logs a warning.
class GuessColorData {
public:
    // Stored as its integer.
    enum class StatusType : std::int32_t { Lock = 0, Current = 1, Lose = 2, Win = 3 };
    static constexpr int MaxRound = 3;

    // A round has to be set up: no statuses yet, or none left after the last round.
    bool IsNew() const { return _levels.empty(); }
    const std::vector<StatusType>& Levels() const { return _levels; }
    int Progress() const { return _progress; }
    int Round() const { return _round; }
    bool TutorialComplete() const { return _tutorialCompleted; }

    // `length` levels, all Lock, from the first one.
    void SetupRound(int length);
    // The status of the current level.
    void CurrentLevel();
    void LoseLevel();
    void WinLevel();
    void SetLevel(int index, StatusType status);
    void IncreaseLevel();
    // The next round (after the last comes the first) with no statuses; the progress is reset by
    // the set-up that follows.
    void NextRound();
    void SetTutorialComplete(bool completed);

private:
    // Status of each level of the current round; empty until a round is set up.
    std::vector<StatusType> _levels;
    int _progress = 0;  // the current level of the round
    int _round = 0;     // 0 to MaxRound - 1
    bool _tutorialCompleted = false;

public:
    ENGINE_STORE_RECORD_MEMBERS(GuessColorData, _levels, _progress, _round, _tutorialCompleted)
};
