#pragma once
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"

// The attention pulse of the colour game's icons: a punch of the scale with a blinking fade,
// after which the look is reset.
class FocusPulse {
public:
    FocusPulse() = delete;

    // Kills `sequence`, resets the look and starts the pulse in it.
    static void Play(engine::ui::Image* image, engine::Sequence& sequence);
    // Local scale 1 and full alpha, the colour kept.
    static void Reset(engine::ui::Image* image);
};
