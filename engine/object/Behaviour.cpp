/*
 * Stores the enabled switch and reports real changes to World, after the new value is set and only
 * while the behaviour is alive.
 */
#include "engine/object/Behaviour.h"

#include "engine/object/World.h"

namespace engine {

RINGLET_DEFINE_TYPE(Behaviour, "engine.Behaviour") { type.Field("m_Enabled", &Behaviour::_enabled); }

void Behaviour::enabled(bool value) {
    if (_enabled == value) return;
    _enabled = value;
    if (IsAlive()) World::Get().OnEnabledChanged(this);
}

}  // namespace engine
