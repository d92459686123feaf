/*
 * Keeps the colour game's place as a round number, a level index and one status per level. The
 * marking calls all write at the current index through SetLevel(), and moving on is a separate
 * call.
 */
#include "foundation/persistence/GuessColorData.h"

#include <string>

#include "engine/core/Log.h"

void GuessColorData::SetupRound(int length) {
    // A negative length would become a huge size, so it gives an empty round, which still counts
    // as new.
    _levels.assign(static_cast<std::size_t>(length > 0 ? length : 0), StatusType::Lock);
    _progress = 0;
}

void GuessColorData::CurrentLevel() { SetLevel(_progress, StatusType::Current); }
void GuessColorData::LoseLevel() { SetLevel(_progress, StatusType::Lose); }
void GuessColorData::WinLevel() { SetLevel(_progress, StatusType::Win); }

void GuessColorData::SetLevel(int index, StatusType status) {
    if (index < 0 || index >= static_cast<int>(_levels.size())) {
        engine::Log::Warning("GuessColorData: level " + std::to_string(index) + " is outside the round of " +
                             std::to_string(_levels.size()) + " levels; its status is not changed");
        return;
    }
    _levels[static_cast<std::size_t>(index)] = status;
}

void GuessColorData::IncreaseLevel() { ++_progress; }

void GuessColorData::NextRound() {
    ++_round;
    _levels.clear();
    // With MaxRound 3 the rounds run 0, 1, 2, 0.
    if (_round >= MaxRound) _round = 0;
}

void GuessColorData::SetTutorialComplete(bool completed) { _tutorialCompleted = completed; }
