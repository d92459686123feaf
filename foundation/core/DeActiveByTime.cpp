/*
 * Each enabling books HideObject by its registered name to run after _timeHide, and that call
 * deactivates the owning object.
 */
#include "foundation/core/DeActiveByTime.h"

#include "engine/object/SceneObject.h"

RINGLET_DEFINE_TYPE(DeActiveByTime, "DeActiveByTime") {
    type.Field("_timeHide", &DeActiveByTime::_timeHide).Method("HideObject", &DeActiveByTime::HideObject);
}

void DeActiveByTime::OnEnable() { CallAfter("HideObject", _timeHide); }

void DeActiveByTime::HideObject() { Owner()->SetActive(false); }
