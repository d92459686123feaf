#pragma once
#include <string>

#include "engine/core/Vector.h"

namespace engine {

class ColliderBox;

// A press or release of a pointer on a collider (see WorldTouches).
struct ColliderTouch {
    int pointerId = -1;
    Vector2 screenPosition;
    Vector3 worldPoint;  // where the touch's ray meets the collider (on a release: the press's)
    ColliderBox* collider = nullptr;
    std::string tag;  // the collider's object's tag
    // On a release: the pointer came up over the collider that took the press (not cancelled).
    bool releasedOver = false;
};

}  // namespace engine
