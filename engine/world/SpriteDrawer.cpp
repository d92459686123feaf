/*
 * Registers the sprite reference and the tint colour as SpriteDrawer's fields.
 */
#include "engine/world/SpriteDrawer.h"

namespace engine {

RINGLET_DEFINE_TYPE(SpriteDrawer, "engine.SpriteDrawer") {
    type.Field("sprite", &SpriteDrawer::_sprite);
    type.Field("color", &SpriteDrawer::_color);
}

}  // namespace engine
