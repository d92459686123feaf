#pragma once
#include <cstdint>
#include <vector>

#include "engine/store/StoreJson.h"

// The colour game's progress, kept inside the save record so that it is written with it.
class GuessColorData {
public:
    // Stored as its integer.
    enum class StatusType : std::int32_t { Lock = 0, Current = 1, Lose = 2, Win = 3 };
    static constexpr int MaxRound = 3;

private:
    // Status of each level of the current round; empty until a round is set up.
    std::vector<StatusType> _levels;
    int _progress = 0;  // the current level of the round
    int _round = 0;     // 0 to MaxRound - 1
    bool _tutorialCompleted = false;

public:
    ENGINE_STORE_RECORD_MEMBERS(GuessColorData, _levels, _progress, _round, _tutorialCompleted)
};
