#pragma once
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "foundation/audio/ToggleSoundHaptic.h"

// Shows the state as the image's picture: [0] on, [1] off.
class ToggleSoundHapticSprite : public ToggleSoundHaptic {
    RINGLET_TYPE(ToggleSoundHapticSprite, ToggleSoundHaptic)
protected:
    void UpdateUI() override;

private:
    engine::Ref<engine::ui::Image> _img;
    std::vector<engine::Ref<engine::ui::Sprite>> _spriteOnOff;
};
