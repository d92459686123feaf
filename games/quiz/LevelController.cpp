/*
 * Turns two preference keys into the level to play and moves them on after a completion. Both
 * public steps read the keys through helpers that also write a repaired value back, so merely
 * asking for a level can change the store.
 */
#include "games/quiz/LevelController.h"

#include "engine/core/Log.h"
#include "foundation/persistence/PrefManager.h"

RINGLET_DEFINE_TYPE(LevelController, "LevelController") { type.Field("_levelSOGroup", &LevelController::_levelSOGroup); }

int LevelController::StoredLevel() const {
    int level = PrefManager::GetInt(kLevelKey, 0);
    if (level >= 0) return level;
    PrefManager::SetInt(kLevelKey, 0);
    return 0;
}

int LevelController::StoredLevelTmp() const {
    int tmp = PrefManager::GetInt(kLevelTmpKey, 0);
    if (tmp >= 0 && tmp < Count()) return tmp;
    PrefManager::SetInt(kLevelTmpKey, 0);
    return 0;
}

LevelSO* LevelController::GetLevel() {
    if (_levelSOGroup.empty()) {
        engine::Log::Warning("LevelController: no levels are set", this);
        return nullptr;
    }
    int index = StoredLevel();
    // StoredLevel has no upper bound, so a finished first pass must be caught here before
    // indexing.
    if (index >= Count()) index = StoredLevelTmp();
    return _levelSOGroup[static_cast<std::size_t>(index)].Get();
}

void LevelController::UpdateLevelData() {
    int level = StoredLevel();
    if (level < Count()) {
        PrefManager::SetInt(kLevelKey, level + 1);
        return;
    }
    // Completing index 2 of three gives 3, which wraps to 0.
    int tmp = StoredLevelTmp() + 1;
    PrefManager::SetInt(kLevelTmpKey, tmp >= Count() ? 0 : tmp);
}
