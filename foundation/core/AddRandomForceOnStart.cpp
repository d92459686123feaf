/*
 * Start takes the body that OnCreate looked up and turns two corner vectors into one push; without
 * a body it only warns.
 */
#include "foundation/core/AddRandomForceOnStart.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/object/SceneObject.h"

RINGLET_DEFINE_TYPE(AddRandomForceOnStart, "AddRandomForceOnStart") {
    type.Field("_dirRandom1", &AddRandomForceOnStart::_dirRandom1)
        .Field("_dirRandom2", &AddRandomForceOnStart::_dirRandom2)
        .Field("_forceValue", &AddRandomForceOnStart::_forceValue)
        .Field("_rigidbody", &AddRandomForceOnStart::_rigidbody);
}

void AddRandomForceOnStart::OnCreate() { _rigidbody = GetComponent<engine::PhysicsBody>(); }

void AddRandomForceOnStart::Start() {
    if (!_rigidbody) {
        engine::Log::Warning("AddRandomForceOnStart: there is no body on this object to push", this);
        return;
    }
    // The bounds settle the direction alone, as normalising drops the length: equal bounds of (3,
    // 0, 4) become (0.6, 0, 0.8), and a _forceValue of 10 then pushes by (6, 0, 8).
    const engine::Vector3 drawn{engine::Random::Range(_dirRandom1.x, _dirRandom2.x),
                                engine::Random::Range(_dirRandom1.y, _dirRandom2.y),
                                engine::Random::Range(_dirRandom1.z, _dirRandom2.z)};
    // A direction too short to normalise becomes none, and no push is given.
    const engine::Vector3 direction = drawn.Normalized();
    if (direction.SqrMagnitude() == 0) return;
    _rigidbody->ApplyForce(direction * _forceValue);
}
