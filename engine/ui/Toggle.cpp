#include "engine/ui/Toggle.h"

namespace engine::ui {

RINGLET_DEFINE_TYPE(Toggle, "engine.ui.Toggle") {
    type.Field("m_IsOn", &Toggle::_isOn);
    type.Field("m_Graphic", &Toggle::_graphic);
    type.Field("m_OnValueChanged", &Toggle::_onValueChanged);
}

void Toggle::graphic(Graphic* g) {
    _graphic = g;
    ShowMark();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActive() || !IsInteractable()) return;
    isOn(!_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowMark();
}

void Toggle::Set(bool value, bool notify) {
    if (_isOn == value) return;
    _isOn = value;
    ShowMark();
    if (notify) _onValueChanged.Invoke(_isOn);
}

void Toggle::ShowMark() {
    if (Graphic* g = _graphic.Get()) g->CrossFadeAlpha(_isOn ? 1.0f : 0.0f, 0, true);
}

}  // namespace engine::ui
