/*
 * Switches a pop-up's object on at once and off through a delayed call. The handle of that call is
 * kept, so Show and OnDestroy can cancel it and Hide can tell whether a switch-off is already
 * pending.
 */
#include "foundation/ui/PopupBase.h"

#include "engine/object/SceneObject.h"
#include "engine/tween/Tween.h"

RINGLET_DEFINE_TYPE(PopupBase, "PopupBase") {
    type.Field("_onShow", &PopupBase::_onShow);
    type.Field("_onHide", &PopupBase::_onHide);
    type.Field("_timeDelayHide", &PopupBase::_timeDelayHide);
    type.Method("Show", &PopupBase::Show);
    type.Method("Hide", &PopupBase::Hide);
}

void PopupBase::Show() {
    // Without this, a switch-off pending from an earlier hide would turn the newly shown pop-up
    // off again.
    _tweenDelaySetActiveFalse.Kill();
    Owner()->SetActive(true);
    _onShow.Invoke();
}

void PopupBase::Hide() {
    // A second hide within the delay leaves the first one's timing as it is.
    if (!_tweenDelaySetActiveFalse.IsActive()) {
        _tweenDelaySetActiveFalse =
            engine::Tween::DelayedCall(_timeDelayHide, [this] { Owner()->SetActive(false); }, true).SetTarget(this);
    }
    // Raised on every call, even when no new timer was started.
    _onHide.Invoke();
}

void PopupBase::OnDestroy() { _tweenDelaySetActiveFalse.Kill(); }
