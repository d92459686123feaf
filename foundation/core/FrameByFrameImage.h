#pragma once
#include "engine/ui/Image.h"
#include "foundation/core/FlipBookPlayer.h"

// The flip-book on a user-interface image.
class FrameByFrameImage : public FlipBookPlayer<engine::ui::Image> {
    RINGLET_TYPE(FrameByFrameImage, FlipBookPlayer<engine::ui::Image>)
};
