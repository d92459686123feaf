/*
 * Redraws the picture look, keeping the present sprite when the image is unset or the list has no
 * entry for the state.
 */
#include "foundation/audio/ToggleSoundHapticSprite.h"

RINGLET_DEFINE_TYPE(ToggleSoundHapticSprite, "ToggleSoundHapticSprite") {
    type.Field("_img", &ToggleSoundHapticSprite::_img).Field("_spriteOnOff", &ToggleSoundHapticSprite::_spriteOnOff);
}

void ToggleSoundHapticSprite::UpdateUI() {
    std::size_t index = _isOn ? 0 : 1;
    if (_img && index < _spriteOnOff.size()) _img->SetSprite(_spriteOnOff[index].Get());
}
