#pragma once
#include "engine/world/SpriteDrawer.h"
#include "foundation/core/FlipBookPlayer.h"

// The flip-book on a sprite drawer in the world.
class FrameByFrameSprite : public FlipBookPlayer<engine::SpriteDrawer> {
    RINGLET_TYPE(FrameByFrameSprite, FlipBookPlayer<engine::SpriteDrawer>)
};
