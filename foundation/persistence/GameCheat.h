#pragma once
#include "engine/object/Script.h"

// Debug buttons that force the end of the running game.
class GameCheat : public engine::Script {
    RINGLET_TYPE(GameCheat, engine::Script)
public:
    void OnCheatWin();
    void OnCheatLose();
};
