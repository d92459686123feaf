#pragma once
#include "engine/core/Vector.h"
#include "engine/object/Ref.h"
#include "engine/object/Script.h"
#include "engine/world/PhysicsBody.h"

// Gives its own object's body one push at its first start, in a random direction drawn per axis
// between two bounds.
class AddRandomForceOnStart : public engine::Script {
    RINGLET_TYPE(AddRandomForceOnStart, engine::Script)

protected:
    void OnCreate() override;
    void Start() override;

private:
    engine::Vector3 _dirRandom1;
    engine::Vector3 _dirRandom2;
    float _forceValue = 0;
    engine::Ref<engine::PhysicsBody> _rigidbody;
};
