/*
 * Notes the game time on enabling and compares it with the current one when the primary pointer
 * goes down. Presses inside the wait are dropped, not remembered for later.
 */
#include "foundation/core/HideByTouchScreen.h"

#include "engine/core/Time.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Input.h"

RINGLET_DEFINE_TYPE(HideByTouchScreen, "HideByTouchScreen") {
    type.Field("_onHide", &HideByTouchScreen::_onHide)
        .Field("_timeCheckAfterEnable", &HideByTouchScreen::_timeCheckAfterEnable)
        .Field("_timeActive", &HideByTouchScreen::_timeActive);
}

void HideByTouchScreen::OnEnable() { _timeActive = engine::Time::GameTime(); }

void HideByTouchScreen::Update() {
    if (!engine::ui::Input::IsPrimaryPointerDown()) return;
    // The limit itself still counts as too early: with 1.5, a press at 1.5 seconds is dropped and
    // one at 1.6 hides the object.
    if (engine::Time::GameTime() - _timeActive <= _timeCheckAfterEnable) return;
    _onHide.Invoke();
    Owner()->SetActive(false);
}
