/*
 * Registers the sprite's fields and builds sprites at run time around a shared texture.
 */
#include "engine/ui/Sprite.h"

namespace engine::ui {

RINGLET_DEFINE_TYPE(Sprite, "engine.ui.Sprite") {
    type.Field("texture", &Sprite::_texture);
    type.Field("rect", &Sprite::_rect);
    type.Field("pivot", &Sprite::_pivot);
    type.Field("pixelsPerUnit", &Sprite::_pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    auto s = DataAsset::Make<Sprite>();
    // The raw pointer has to be taken first, as the move on the next line leaves `texture` empty.
    s->_texture = texture.get();
    s->_ownedTexture = std::move(texture);
    s->_rect = rect;
    s->_pivot = pivot;
    s->_pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    return s;
}

}  // namespace engine::ui
