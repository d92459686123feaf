/*
 * Shows and hides a panel by switching its canvas group and its child canvases. Either call starts
 * the element animations, schedules one delayed call to end it and raises its events before that
 * delayed call runs. The parts are gathered on creation, and _isShow, set at the start of each
 * call, tells the end of a hide whether a show has come in between.
 */
#include "foundation/ui/PanelBase.h"

#include <algorithm>

#include "engine/core/StaticReset.h"
#include "engine/object/SceneObject.h"
#include "engine/tween/Tween.h"

RINGLET_DEFINE_TYPE(PanelBase, "PanelBase") {
    type.Field("_uiAnimElements", &PanelBase::_uiAnimElements);
    type.Field("_onShow", &PanelBase::_onShow);
    type.Field("_onHide", &PanelBase::_onHide);
    type.Field("_timeDelayHide", &PanelBase::_timeDelayHide);
    type.Method("Show_Editor", &PanelBase::Show_Editor);
    type.Method("Hide_Editor", &PanelBase::Hide_Editor);
}

engine::Event<void()> PanelBase::OnEventShow;
engine::Event<void()> PanelBase::OnEventHide;

namespace {
// Ad placement and notification code subscribe to the shared events; a test run starts clean.
[[maybe_unused]] const bool kStaticEventsReset = (engine::StaticReset::Register([] {
                                                     PanelBase::OnEventShow.Clear();
                                                     PanelBase::OnEventHide.Clear();
                                                 }),
                                                 true);
}  // namespace

void PanelBase::OnCreate() {
    FetchParts();
    // A panel laid out interactable in the scene starts as the shown one.
    _isShow = _canvasGroup && _canvasGroup->Interactable();
}

void PanelBase::FetchParts() {
    _canvasGroup = GetComponent<engine::ui::CanvasGroup>();
    // Emptied first because the editor buttons fetch again on the same panel, which would
    // otherwise list each canvas twice.
    _canvases.clear();
    for (auto* canvas : FindAllInChildren<engine::ui::Canvas>(false)) _canvases.emplace_back(canvas);
}

void PanelBase::SetVisible(bool visible) {
    // A panel without a canvas group still switches its canvases.
    if (auto* group = _canvasGroup.Get()) {
        group->SetInteractable(visible);
        group->SetAlpha(visible ? 1.0f : 0.0f);
    }
    for (auto& canvas : _canvases)
        if (canvas) canvas->SetEnabled(visible);
}

void PanelBase::Show(Callback callBack) {
    _isShow = true;
    SetVisible(true);
    // The elements run side by side, so the wait is the longest duration and not the sum: 0.25 and
    // 0.5 give 0.5.
    float longest = 0;
    for (auto& element : _uiAnimElements) {
        if (!element) continue;
        element->Show();
        longest = std::max(longest, element->Duration());
    }
    engine::Tween::DelayedCall(longest, [callBack = std::move(callBack)] {
        if (callBack) callBack();
    }).SetTarget(this);
    _onShow.Invoke();
    OnEventShow.Invoke();
}

void PanelBase::Hide(Callback callBack) {
    _isShow = false;
    float longest = 0;
    for (auto& element : _uiAnimElements) {
        if (!element) continue;
        element->Hide();
        longest = std::max(longest, element->Duration());
    }
    // Elements of 0.25 and 0.5 with a delay of 0.3 wait 0.5; with a delay of 1 they wait 1.
    float hideTime = std::max(longest, _timeDelayHide);
    // The lambda holds a plain pointer to the panel. Setting the panel as the tween's target drops
    // the call when the panel is destroyed first.
    engine::Tween::DelayedCall(hideTime, [this, callBack = std::move(callBack)] {
        // A show since this hide keeps the panel on screen; the caller still hears the hide end.
        if (!_isShow) SetVisible(false);
        if (callBack) callBack();
    }).SetTarget(this);
    _onHide.Invoke();
    OnEventHide.Invoke();
    OnHideAction.Invoke();
}

void PanelBase::Show_Editor() {
    FetchParts();
    // Show is virtual, so a screen's own override runs here too.
    Show();
}

void PanelBase::Hide_Editor() {
    FetchParts();
    Hide();
}
