#pragma once
#include "engine/loop/MonoBehaviour.h"

// Debug buttons that force the end of the running game.
class GameCheat : public engine::MonoBehaviour {
    RINGLET_TYPE(GameCheat, engine::MonoBehaviour)
public:
    void OnCheatWin();
    void OnCheatLose();
};
