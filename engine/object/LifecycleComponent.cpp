/*
 * Registers the enabled switch as a field and reports real changes of it to the world while the
 * component is alive.
 */
#include "engine/object/LifecycleComponent.h"

#include "engine/object/World.h"

namespace engine {

RINGLET_DEFINE_TYPE(LifecycleComponent, "engine.LifecycleComponent") { type.Field("enabled", &LifecycleComponent::_enabled); }

void LifecycleComponent::SetEnabled(bool value) {
    if (_enabled == value) return;
    _enabled = value;
    if (IsAlive()) World::Get().OnEnabledChanged(this);
}

}  // namespace engine
