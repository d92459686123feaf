/*
 * Starts a tween of the knob on every redraw, so the first display of the saved state goes through
 * it too.
 */
#include "foundation/audio/ToggleSoundHapticSide.h"

#include "engine/tween/TweenShortcuts.h"

RINGLET_DEFINE_TYPE(ToggleSoundHapticSide, "ToggleSoundHapticSide") {
    type.Field("_scrollRect", &ToggleSoundHapticSide::_scrollRect)
        .Field("_deltaScroll", &ToggleSoundHapticSide::_deltaScroll)
        .Field("_timeScroll", &ToggleSoundHapticSide::_timeScroll)
        .Field("_initPos", &ToggleSoundHapticSide::_initPos);
}

void ToggleSoundHapticSide::UpdateUI() {
    engine::AnchoredTransform* rect = _scrollRect.Get();
    if (!rect) return;
    // Measured from the stored _initPos, not the knob's current place, so repeated clicks cannot
    // drift: 20 with a delta of 40 gives 20 or -20.
    float x = _isOn ? _initPos.x : _initPos.x - _deltaScroll;
    engine::Tween::AnchoredPositionX(rect, x, _timeScroll);
}
