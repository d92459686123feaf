#include "engine/ui/Button.h"

namespace engine::ui {

RINGLET_DEFINE_TYPE(Button, "engine.ui.Button") { type.Field("m_OnClick", &Button::_onClick); }

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    _onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

}  // namespace engine::ui
