/*
 * Registers a level's number, index, title and question list as named fields.
 */
#include "games/quiz/LevelSO.h"

RINGLET_DEFINE_TYPE(LevelSO, "LevelSO") {
    type.Field("_level", &LevelSO::_level)
        .Field("_index", &LevelSO::_index)
        .Field("_title", &LevelSO::_title)
        .Field("_UIItemQuestSOGroup", &LevelSO::_UIItemQuestSOGroup);
}
