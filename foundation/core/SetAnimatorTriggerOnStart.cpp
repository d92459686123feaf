/*
 * Looks up the animator on its own object at creation and sets the configured trigger on it at
 * start.
 */
#include "foundation/core/SetAnimatorTriggerOnStart.h"

#include "engine/core/Log.h"
#include "engine/object/SceneObject.h"

RINGLET_DEFINE_TYPE(SetAnimatorTriggerOnStart, "SetAnimatorTriggerOnStart") {
    type.Field("_trigger", &SetAnimatorTriggerOnStart::_trigger).Field("_animator", &SetAnimatorTriggerOnStart::_animator);
}

// This overwrites whatever the scene data put in _animator, even with nothing when the object has
// no animator.
void SetAnimatorTriggerOnStart::OnCreate() { _animator = GetComponent<engine::Animator>(); }

void SetAnimatorTriggerOnStart::Start() {
    if (!_animator) {
        engine::Log::Warning("SetAnimatorTriggerOnStart: there is no animator on this object", this);
        return;
    }
    _animator->SetTrigger(_trigger);
}
