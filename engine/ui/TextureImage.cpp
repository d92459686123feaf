/*
 * Shows a texture through a reference, sharing its ownership when given a shared pointer, and
 * sizes its rectangle from the texture's pixels.
 */
#include "engine/ui/TextureImage.h"

namespace engine::ui {

RINGLET_DEFINE_TYPE(TextureImage, "engine.ui.TextureImage") {
    type.Field("texture", &TextureImage::_texture);
    type.Field("uvRect", &TextureImage::_uvRect);
}

void TextureImage::SetTexture(Texture* t) {
    _texture = t;
    _ownedTexture.reset();
}

void TextureImage::SetTexture(std::shared_ptr<Texture> t) {
    _texture = t.get();
    _ownedTexture = std::move(t);
}

void TextureImage::SizeToSprite() {
    Texture* t = _texture.Get();
    AnchoredTransform* rt = Anchored();
    if (!t || !rt) return;
    // Equal anchors make the size absolute. A 200x100 texture with uv width 0.5 gives 100x100.
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSize({static_cast<float>(t->Width()) * _uvRect.width, static_cast<float>(t->Height()) * _uvRect.height});
}

}  // namespace engine::ui
