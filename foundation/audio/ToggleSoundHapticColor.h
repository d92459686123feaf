#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/Image.h"
#include "foundation/audio/ToggleSoundHaptic.h"

// Shows the state as the image's colour: [0] on, [1] off.
class ToggleSoundHapticColor : public ToggleSoundHaptic {
    RINGLET_TYPE(ToggleSoundHapticColor, ToggleSoundHaptic)
protected:
    void UpdateUI() override;

private:
    engine::Ref<engine::ui::Image> _img;
    std::vector<engine::Color> _colorOnOff;
};
