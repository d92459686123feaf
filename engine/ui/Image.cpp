/*
 * Holds the sprite an image shows and sizes the rectangle to it. Texture and size both come from
 * the active sprite, so an override governs them while it is set.
 */
#include "engine/ui/Image.h"

#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

RINGLET_DEFINE_TYPE(Image, "engine.ui.Image") {
    type.Field("sprite", &Image::_sprite);
    type.Field("type", &Image::_type);
    type.Field("fill", &Image::_fillMethod);
    type.Field("fillAmount", &Image::_fillAmount);
    type.Field("fillClockwise", &Image::_fillClockwise);
    type.Field("fillOrigin", &Image::_fillOrigin);
    type.Field("preserveAspect", &Image::_preserveAspect);
}

// Lets go of a sprite kept by the shared_ptr overload.
void Image::SetSprite(Sprite* s) {
    _sprite = s;
    _ownedSprite.reset();
}

void Image::SetSprite(std::shared_ptr<Sprite> s) {
    // The pointer is read before the move, which leaves s empty.
    _sprite = s.get();
    _ownedSprite = std::move(s);
}

void Image::SetFillAmount(float value) { _fillAmount = Math::Clamp01(value); }

Texture* Image::MainTexture() const {
    if (Sprite* s = ActiveSprite()) return s->GetTexture();
    return Graphic::MainTexture();
}

void Image::SizeToSprite() {
    Sprite* s = ActiveSprite();
    AnchoredTransform* rt = Anchored();
    if (!s || !rt) return;
    Canvas* c = GetCanvas();
    float reference = c ? c->ReferencePixelsPerUnit() : 100.0f;
    // A 200 pixel sprite at 50 pixels per unit with reference 100 becomes 400 wide.
    float scale = reference / s->PixelsPerUnit();
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSize({s->GetRect().width * scale, s->GetRect().height * scale});
}

}  // namespace engine::ui
