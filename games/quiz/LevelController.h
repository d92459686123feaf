#pragma once
#include <vector>

#include "engine/object/Ref.h"
#include "foundation/core/MonoSingleton.h"
#include "games/quiz/LevelSO.h"

// The levels of the voice quiz in play order, and the stored level reached. The first pass
// plays every level once ("Level" counts up to the number of levels and stays there); from then
// on "LevelTmp" picks the level and cycles through them for ever.
class LevelController : public MonoSingleton<LevelController> {
    RINGLET_TYPE(LevelController, MonoSingleton<LevelController>)
public:
    static constexpr const char* kLevelKey = "Level";
    static constexpr const char* kLevelTmpKey = "LevelTmp";

    // The level to play; none (with a warning) when no levels are set. A stored index that
    // points at no level (a negative "Level", a "LevelTmp" outside the levels) is taken as 0
    // and stored so.
    LevelSO* GetLevel();
    // The level played was completed: the next one becomes current.
    void UpdateLevelData();

    const std::vector<engine::Ref<LevelSO>>& LevelSOGroup() const { return _levelSOGroup; }
    void SetLevelSOGroup(std::vector<engine::Ref<LevelSO>> levels) { _levelSOGroup = std::move(levels); }

private:
    int Count() const { return static_cast<int>(_levelSOGroup.size()); }
    // The stored values, with those that point at no level put back to 0.
    int StoredLevel() const;
    int StoredLevelTmp() const;

    std::vector<engine::Ref<LevelSO>> _levelSOGroup;
};
