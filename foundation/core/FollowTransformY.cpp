/*
 * Holds a height difference to a target, measured 0.1 seconds after enabling and applied in the
 * late update.
 */
#include "foundation/core/FollowTransformY.h"

RINGLET_DEFINE_TYPE(FollowTransformY, "FollowTransformY") {
    type.Field("_target", &FollowTransformY::_target)
        .Field("_offset", &FollowTransformY::_offset)
        .Field("_isActive", &FollowTransformY::_isActive)
        .Method("OnEnableDelay", &FollowTransformY::OnEnableDelay);
}

void FollowTransformY::OnEnable() { CallAfter("OnEnableDelay", 0.1); }

// Clearing the flag makes the next enabling wait for a new measurement before it follows again.
void FollowTransformY::OnDisable() { _isActive = false; }

void FollowTransformY::OnEnableDelay() {
    _isActive = true;
    // Target minus own: heights 12 and 4 give 8, which the late update subtracts.
    if (_target) _offset = _target->Position() - GetTransform()->Position();
}

void FollowTransformY::OnLateUpdate() {
    if (!_isActive || !_target) return;
    const engine::Vector3 own = GetTransform()->Position();
    GetTransform()->SetPosition({own.x, _target->Position().y - _offset.y, own.z});
}
