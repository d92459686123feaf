#pragma once

// The state of the running mini-game.
enum class TypeStateGame { None = 0, Lobby = 1, Playing = 2, GameOver = 3, GameWin = 4, Pause = 5 };
