/*
 * Runs an asset's creation hook, then its enable hook unless it is already enabled or no longer
 * alive.
 */
#include "engine/object/DataAsset.h"

namespace engine {

RINGLET_DEFINE_TYPE(DataAsset, "engine.DataAsset") {}

void DataAsset::RunCreationHooks() {
    World::Guard(this, "OnCreate", [this] { OnCreate(); });
    if (!_enabled && IsAlive()) {
        _enabled = true;
        World::Guard(this, "OnEnable", [this] { OnEnable(); });
    }
}

}  // namespace engine
