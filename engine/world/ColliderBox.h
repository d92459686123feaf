#pragma once
#include "engine/core/Vector.h"
#include "engine/object/LifecycleComponent.h"
#include "engine/world/WorldRay.h"

namespace engine {

class PhysicsBody;

// A box-shaped collider: `Size()` around `Center()` in its object's own space, so it turns and
// scales with the object (on a user-interface object the units are the rectangle's). A trigger
// collider takes part in trigger contacts (TriggerContacts); touches reach colliders through the
// main camera (WorldTouches). A disabled collider, or one on an inactive object, takes part in
// nothing. Nothing moves colliders: there is no simulation.
class ColliderBox : public LifecycleComponent {
    RINGLET_TYPE(ColliderBox, LifecycleComponent)
public:
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 value) { _center = value; }
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 value) { _size = value; }
    bool Trigger() const { return _trigger; }
    void SetTrigger(bool value) { _trigger = value; }

    // The body that moves this collider: the one on its object or the nearest above it.
    PhysicsBody* AttachedBody() const;

    // Where the ray first meets the box (distance 0 when it starts inside); false when it misses
    // or the object is scaled flat to nothing.
    bool Intersects(const WorldRay& ray, float& distance) const;

protected:
    void OnCreate() override;

private:
    Vector3 _center;
    Vector3 _size = Vector3::One();
    bool _trigger = false;
};

}  // namespace engine
