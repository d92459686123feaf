/*
 * A tap and a call from code take the same guarded path to the wired click event.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

RINGLET_DEFINE_TYPE(Button, "engine.ui.Button") { type.Field("onClick", &Button::_onClick); }

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    _onClick.Invoke();
}

void Button::OnClicked(PointerEvent&) { Press(); }

}  // namespace engine::ui
