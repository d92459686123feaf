#pragma once
#include "engine/core/Vector.h"
#include "engine/object/Ref.h"
#include "engine/object/Script.h"
#include "engine/object/Transform.h"

// Follows a target's height at the vertical distance it had a moment after enabling; x and z
// stay its own.
class FollowTransformY : public engine::Script {
    RINGLET_TYPE(FollowTransformY, engine::Script)
public:
    void OnEnableDelay();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    engine::Ref<engine::Transform> _target;
    engine::Vector3 _offset;
    bool _isActive = false;
};
