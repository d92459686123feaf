/*
 * Registers the level event channel's type, with no fields of its own.
 */
#include "games/quiz/LevelEventChannelSO.h"

RINGLET_DEFINE_TYPE(LevelEventChannelSO, "LevelEventChannelSO") {}
