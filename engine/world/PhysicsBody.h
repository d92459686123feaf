#pragma once
#include <vector>

#include "engine/core/Vector.h"
#include "engine/object/Component.h"

namespace engine {

// A body that the colliders on its object (and below it) belong to. Nothing is simulated: the
// body keeps what code gives it, so tests and scenes can read it back. A kinematic body is
// moved by code alone; forces given to it are dropped, as they would have no effect.
class PhysicsBody : public Component {
    RINGLET_TYPE(PhysicsBody, Component)
public:
    bool Kinematic() const { return _kinematic; }
    void SetKinematic(bool value) { _kinematic = value; }
    Vector3 Velocity() const { return _velocity; }
    void SetVelocity(Vector3 value) { _velocity = value; }

    void ApplyForce(Vector3 force);
    // Every force taken since the last ClearForces, in order.
    const std::vector<Vector3>& AppliedForces() const { return _forces; }
    Vector3 TotalForce() const;
    void ClearForces() { _forces.clear(); }

private:
    bool _kinematic = false;
    Vector3 _velocity;
    std::vector<Vector3> _forces;
};

}  // namespace engine
