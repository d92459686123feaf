#pragma once
#include <vector>

#include "engine/core/Vector.h"
#include "engine/media/Animator.h"
#include "engine/object/Ref.h"
#include "engine/object/Script.h"
#include "engine/object/Transform.h"
#include "engine/world/ColliderBox.h"
#include "engine/world/PhysicsBody.h"

// Switches a figure between its animation and loose bodies: off, the bodies are kinematic, the
// colliders off, the animator on and every body back where it started; on, the reverse.
class RagdollHelper : public engine::Script {
    RINGLET_TYPE(RagdollHelper, engine::Script)
public:
    engine::Transform* RootIK() const { return _rootIK.Get(); }
    void ActiveRagdoll(bool b);
    void AddForce(engine::Vector3 force);

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::Transform> _rootIK;
    std::vector<engine::Ref<engine::PhysicsBody>> _rigidbodys;
    std::vector<engine::Ref<engine::ColliderBox>> _colliders;
    std::vector<engine::Vector3> _originPoses;
    engine::Ref<engine::Animator> _myAnim;
};
