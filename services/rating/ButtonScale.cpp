/*
 * Turns pointer events into a scale tween between two sizes. Press and release set _isDown,
 * leaving and entering just read it, and all four end in ScaleTo, which replaces the running
 * tween.
 */
#include "services/rating/ButtonScale.h"

#include <cmath>

#include "engine/tween/TweenShortcuts.h"

namespace KX::Rate {

RINGLET_DEFINE_TYPE(ButtonScale, "KX.Rate.ButtonScale") {
    type.Field("_tfTarget", &ButtonScale::_tfTarget);
    type.Field("_scaleValue", &ButtonScale::_scaleValue);
    type.Field("_scaleSpeed", &ButtonScale::_scaleSpeed);
    type.Field("_playSound", &ButtonScale::_playSound);
}

void ButtonScale::OnCreate() {
    if (!_tfTarget) _tfTarget = GetTransform();
    _tfTarget->SetLocalScale(engine::Vector3::One() * _scaleValue.x);
}

void ButtonScale::OnDestroy() { _tween.Kill(); }

void ButtonScale::OnPressed(engine::ui::PointerEvent&) {
    _isDown = true;
    ScaleUp();
}

void ButtonScale::OnReleased(engine::ui::PointerEvent&) {
    _isDown = false;
    ScaleDown();
}

void ButtonScale::OnExited(engine::ui::PointerEvent&) {
    // _isDown stays set here, so a finger that slides back on grows the button again.
    if (_isDown) ScaleDown();
}

void ButtonScale::OnEntered(engine::ui::PointerEvent&) {
    if (_isDown) ScaleUp();
}

void ButtonScale::ScaleUp() { ScaleTo(_scaleValue.y); }
void ButtonScale::ScaleDown() { ScaleTo(_scaleValue.x); }

void ButtonScale::ScaleTo(float value) {
    _tween.Kill();
    engine::Transform* target = _tfTarget.Get();
    if (!target) return;
    // A speed that is not positive would never arrive: the scale jumps instead.
    const float distance = std::fabs(value - target->LocalScale().x);
    // Time follows the distance left: 1.0 to 1.1 at speed 1 takes 0.1 s, and turning back at 1.05
    // takes 0.05 s.
    const float duration = _scaleSpeed > 0 ? distance / _scaleSpeed : 0;
    _tween = engine::Tween::LocalScale(target, value, duration).UseRealTime(true);
}

}  // namespace KX::Rate
