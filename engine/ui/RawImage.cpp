/*
 * Keeps the shown texture, with or without ownership, and sizes the rectangle to it.
 */
#include "engine/ui/RawImage.h"

namespace engine::ui {

RINGLET_DEFINE_TYPE(RawImage, "engine.ui.RawImage") {
    type.Field("m_Texture", &RawImage::_texture);
    type.Field("m_UVRect", &RawImage::_uvRect);
}

void RawImage::texture(Texture* t) {
    _texture = t;
    _ownedTexture.reset();
}

void RawImage::texture(std::shared_ptr<Texture> t) {
    // Must precede the move, which empties t.
    _texture = t.get();
    _ownedTexture = std::move(t);
}

void RawImage::SetNativeSize() {
    Texture* t = _texture.Get();
    RectTransform* rt = rectTransform();
    if (!t || !rt) return;
    rt->anchorMax(rt->anchorMin());
    // A 640 by 480 texture with a uvRect 0.5 wide and 1 high gives 320 by 480.
    rt->sizeDelta({static_cast<float>(t->width()) * _uvRect.width, static_cast<float>(t->height()) * _uvRect.height});
}

}  // namespace engine::ui
