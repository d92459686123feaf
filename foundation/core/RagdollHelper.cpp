/*
 * Creation gathers the bodies and colliders below the object, inactive ones included, and records
 * each body's local position at the same index as the body. The switch walks these lists, so
 * children added later are not reached. Creation ends by switching off, which hands the figure to
 * its animator from the beginning.
 */
#include "foundation/core/RagdollHelper.h"

RINGLET_DEFINE_TYPE(RagdollHelper, "RagdollHelper") {
    type.Field("_rootIK", &RagdollHelper::_rootIK)
        .Field("_rigidbodys", &RagdollHelper::_rigidbodys)
        .Field("_colliders", &RagdollHelper::_colliders)
        .Field("_originPoses", &RagdollHelper::_originPoses)
        .Field("_myAnim", &RagdollHelper::_myAnim);
}

void RagdollHelper::OnCreate() {
    _myAnim = GetComponent<engine::Animator>();
    _rigidbodys.clear();
    _colliders.clear();
    _originPoses.clear();
    for (engine::PhysicsBody* body : FindAllInChildren<engine::PhysicsBody>(true)) {
        _rigidbodys.emplace_back(body);
        _originPoses.push_back(body->GetTransform()->LocalPosition());
    }
    for (engine::ColliderBox* collider : FindAllInChildren<engine::ColliderBox>(true)) _colliders.emplace_back(collider);
    ActiveRagdoll(false);
}

void RagdollHelper::ActiveRagdoll(bool b) {
    for (std::size_t i = 0; i < _rigidbodys.size(); ++i) {
        engine::PhysicsBody* body = _rigidbodys[i].Get();
        if (!body) continue;
        body->SetKinematic(!b);
        // Velocity is cleared in both directions, so no body turns loose with old motion or
        // carries it back into the animation.
        body->SetVelocity({});
        if (!b && i < _originPoses.size()) body->GetTransform()->SetLocalPosition(_originPoses[i]);
    }
    for (const auto& collider : _colliders)
        if (collider) collider->SetEnabled(b);
    if (_myAnim) _myAnim->SetEnabled(!b);
}

void RagdollHelper::AddForce(engine::Vector3 force) {
    for (const auto& body : _rigidbodys)
        if (body) body->ApplyForce(force);
}
