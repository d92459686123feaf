#pragma once
#include "engine/core/Vector.h"
#include "engine/ui/PointerSample.h"

namespace engine {

class ColliderBox;

// Touches on the world's colliders. Every pointer the user interface follows is also cast into
// the world through the main camera (WorldCamera::Main): a press goes to the nearest collider
// that takes part (enabled, on an active object) along the touch's ray, and the release of that
// pointer goes to the same collider, telling whether the pointer came up over it. A collider
// disabled or deactivated between press and release hears no release. Trigger colliders take
// touches unless SetTouchesReachTriggers(false). Without a main camera touches reach nothing.
class WorldTouches {
public:
    // The collider a touch at this screen point would press, or none.
    static ColliderBox* ColliderAt(Vector2 screen);
    static bool TouchesReachTriggers();
    static void SetTouchesReachTriggers(bool value);

    // One pointer of one frame (the pass that the pointer dispatcher runs).
    static void Follow(const ui::PointerSample& sample);
    static void Reset();
};

}  // namespace engine
