/*
 * Runs the creation hooks of a ScriptableObject, Awake before OnEnable, each through World::Guard.
 */
#include "engine/object/ScriptableObject.h"

namespace engine {

RINGLET_DEFINE_TYPE(ScriptableObject, "engine.ScriptableObject") {}

void ScriptableObject::RunCreationHooks() {
    World::Guard(this, "Awake", [this] { Awake(); });
    // Checked after Awake, which may itself have destroyed the object. The flag is set before
    // OnEnable runs, so the hook already sees itself enabled.
    if (!_enabled && IsAlive()) {
        _enabled = true;
        World::Guard(this, "OnEnable", [this] { OnEnable(); });
    }
}

}  // namespace engine
