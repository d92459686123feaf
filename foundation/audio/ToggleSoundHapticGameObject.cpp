/*
 * Switches both markers together from _isOn; with fewer than two entries neither is touched, and
 * an empty reference is skipped.
 */
#include "foundation/audio/ToggleSoundHapticGameObject.h"

RINGLET_DEFINE_TYPE(ToggleSoundHapticGameObject, "ToggleSoundHapticGameObject") {
    type.Field("_objectOnOff", &ToggleSoundHapticGameObject::_objectOnOff);
}

void ToggleSoundHapticGameObject::UpdateUI() {
    if (_objectOnOff.size() < 2) return;
    if (auto* on = _objectOnOff[0].Get()) on->SetActive(_isOn);
    if (auto* off = _objectOnOff[1].Get()) off->SetActive(!_isOn);
}
