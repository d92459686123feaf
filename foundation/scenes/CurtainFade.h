#pragma once
#include "engine/loop/Routine.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"

// The fades of the in-house curtains: the image's colour alpha moves frame by frame on game
// time, ending exactly at full or at none. A curtain without an image keeps its timing.
class CurtainFade {
public:
    CurtainFade() = delete;

    // From clear to full (fadeIn) or back over `seconds`; nothing is waited for 0 seconds.
    // Run it nested in the owner's routine (co_await).
    static engine::Routine Run(engine::Ref<engine::ui::Image> image, bool fadeIn, float seconds);
    static void SetAlpha(engine::ui::Image* image, float alpha);
};
