/*
 * Starts a routine on enabling that waits _timeDelayHide real seconds, one by default, and then
 * switches the owner off.
 */
#include "foundation/core/HideByTime.h"

#include "engine/object/SceneObject.h"

RINGLET_DEFINE_TYPE(HideByTime, "HideByTime") { type.Field("_timeDelayHide", &HideByTime::_timeDelayHide); }

void HideByTime::OnEnable() { StartRoutine(HideLater()); }

engine::Routine HideByTime::HideLater() {
    co_await engine::WaitRealSeconds(_timeDelayHide);
    Owner()->SetActive(false);
}
