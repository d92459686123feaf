/*
 * Passes two debug actions on to the running GamePlayManager, whose GameWin and GameOver act only
 * while the state is Playing. Without a manager a press logs a warning and does nothing else.
 */
#include "foundation/persistence/GameCheat.h"

#include "engine/core/Log.h"
#include "foundation/persistence/GamePlayManager.h"

RINGLET_DEFINE_TYPE(GameCheat, "GameCheat") {
    type.Method("OnCheatWin", &GameCheat::OnCheatWin);
    type.Method("OnCheatLose", &GameCheat::OnCheatLose);
}

namespace {

GamePlayManager* Game(const GameCheat* cheat) {
    GamePlayManager* game = GamePlayManager::I();
    if (!game) engine::Log::Warning("GameCheat: no GamePlayManager is running", cheat);
    return game;
}

}  // namespace

void GameCheat::OnCheatWin() {
    if (auto* game = Game(this)) game->GameWin();
}

void GameCheat::OnCheatLose() {
    if (auto* game = Game(this)) game->GameOver();
}
