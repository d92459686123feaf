#pragma once
#include "engine/world/ColliderTouch.h"

namespace engine {

// What a component implements to hear touches on the colliders of its object. Only enabled
// components on active objects hear them.
class IColliderTouchReceiver {
public:
    virtual ~IColliderTouchReceiver() = default;
    virtual void OnColliderPressed(const ColliderTouch&) {}
    virtual void OnColliderReleased(const ColliderTouch&) {}
};

}  // namespace engine
