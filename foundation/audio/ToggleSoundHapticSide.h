#pragma once
#include "engine/core/Vector.h"
#include "engine/object/AnchoredTransform.h"
#include "foundation/audio/ToggleSoundHaptic.h"

// Shows the state by sliding a knob: at its first place when on, `_deltaScroll` to the left
// when off.
class ToggleSoundHapticSide : public ToggleSoundHaptic {
    RINGLET_TYPE(ToggleSoundHapticSide, ToggleSoundHaptic)
protected:
    void UpdateUI() override;

private:
    engine::Ref<engine::AnchoredTransform> _scrollRect;
    float _deltaScroll = 1;
    float _timeScroll = 0.5f;
    engine::Vector2 _initPos;
};
