/*
 * Tracks whether a renderer is in view and announces each change to its object.
 */
#include "engine/world/Drawer.h"

#include "engine/object/World.h"

namespace engine {

RINGLET_DEFINE_TYPE(Drawer, "engine.Drawer") {
    type.Field("sortingLayerName", &Drawer::_sortingLayerName);
    type.Field("sortingOrder", &Drawer::_sortingOrder);
}

void Drawer::SetInView(bool value) {
    // Repeats send nothing, and leaving view is allowed even when not running.
    if (value == _inView || (value && !IsRunning())) return;
    // Stored first, so listeners read the new value.
    _inView = value;
    World::Get().SendViewChange(Owner(), value);
}

void Drawer::OnDisable() { SetInView(false); }

}  // namespace engine
