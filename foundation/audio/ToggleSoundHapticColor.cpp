/*
 * Redraws the colour look, leaving the image as it is when it is unset or the list has no entry
 * for the state.
 */
#include "foundation/audio/ToggleSoundHapticColor.h"

RINGLET_DEFINE_TYPE(ToggleSoundHapticColor, "ToggleSoundHapticColor") {
    type.Field("_img", &ToggleSoundHapticColor::_img).Field("_colorOnOff", &ToggleSoundHapticColor::_colorOnOff);
}

void ToggleSoundHapticColor::UpdateUI() {
    std::size_t index = _isOn ? 0 : 1;
    if (_img && index < _colorOnOff.size()) _img->SetColor(_colorOnOff[index]);
}
