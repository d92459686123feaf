/*
 * Declares the kinematic flag and velocity as fields; the recorded forces are not declared.
 */
#include "engine/world/PhysicsBody.h"

namespace engine {

RINGLET_DEFINE_TYPE(PhysicsBody, "engine.PhysicsBody") {
    type.Field("kinematic", &PhysicsBody::_kinematic);
    type.Field("velocity", &PhysicsBody::_velocity);
}

// The flag counts when a force arrives: forces recorded earlier stay after the body turns
// kinematic.
void PhysicsBody::ApplyForce(Vector3 force) {
    if (!_kinematic) _forces.push_back(force);
}

Vector3 PhysicsBody::TotalForce() const {
    Vector3 total;
    for (Vector3 f : _forces) total += f;
    return total;
}

}  // namespace engine
