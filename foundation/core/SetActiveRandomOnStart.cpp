/*
 * At start, draws one index over the whole list and activates the object it refers to, or leaves
 * with a warning when there is nothing to activate.
 */
#include "foundation/core/SetActiveRandomOnStart.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

RINGLET_DEFINE_TYPE(SetActiveRandomOnStart, "SetActiveRandomOnStart") {
    type.Field("_gameObjects", &SetActiveRandomOnStart::_gameObjects);
}

void SetActiveRandomOnStart::Start() {
    if (_gameObjects.empty()) {
        engine::Log::Warning("SetActiveRandomOnStart: there are no objects to pick from", this);
        return;
    }
    // The upper bound is the list size: three entries give Range(0, 3) for indices 0 to 2.
    const int picked = engine::Random::Range(0, static_cast<int>(_gameObjects.size()));
    engine::SceneObject* chosen = _gameObjects[static_cast<std::size_t>(picked)].Get();
    if (!chosen) {
        engine::Log::Warning("SetActiveRandomOnStart: the picked entry holds no object", this);
        return;
    }
    chosen->SetActive(true);
}
