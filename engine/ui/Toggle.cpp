/*
 * Keeps an on/off state whose changes, from clicks or setters, meet in one method that updates the
 * mark first and then, unless silent, tells the listeners.
 */
#include "engine/ui/Toggle.h"

namespace engine::ui {

RINGLET_DEFINE_TYPE(Toggle, "engine.ui.Toggle") {
    type.Field("isOn", &Toggle::_isOn);
    type.Field("graphic", &Toggle::_graphic);
    type.Field("onValueChanged", &Toggle::_onValueChanged);
}

void Toggle::SetGraphic(Graphic* g) {
    _graphic = g;
    ShowMark();
}

void Toggle::OnClicked(PointerEvent&) {
    if (!IsActive() || !IsInteractable()) return;
    SetOn(!_isOn);
}

void Toggle::OnEnable() {
    Widget::OnEnable();
    ShowMark();
}

void Toggle::Set(bool value, bool notify) {
    // Setting the current value again ends here, so listeners hear real changes only.
    if (_isOn == value) return;
    _isOn = value;
    ShowMark();
    if (notify) _onValueChanged.Invoke(_isOn);
}

void Toggle::ShowMark() {
    if (Graphic* g = _graphic.Get()) g->FadeAlphaTo(_isOn ? 1.0f : 0.0f, 0, true);
}

}  // namespace engine::ui
