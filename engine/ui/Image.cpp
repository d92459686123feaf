#include "engine/ui/Image.h"

#include "engine/core/Mathf.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

RINGLET_DEFINE_TYPE(Image, "engine.ui.Image") {
    type.Field("m_Sprite", &Image::_sprite);
    type.Field("m_Type", &Image::_type);
    type.Field("m_FillMethod", &Image::_fillMethod);
    type.Field("m_FillAmount", &Image::_fillAmount);
    type.Field("m_FillClockwise", &Image::_fillClockwise);
    type.Field("m_FillOrigin", &Image::_fillOrigin);
    type.Field("m_PreserveAspect", &Image::_preserveAspect);
}

void Image::sprite(Sprite* s) {
    _sprite = s;
    _ownedSprite.reset();
}

void Image::sprite(std::shared_ptr<Sprite> s) {
    _sprite = s.get();
    _ownedSprite = std::move(s);
}

void Image::fillAmount(float value) { _fillAmount = Mathf::Clamp01(value); }

Texture* Image::mainTexture() const {
    if (Sprite* s = activeSprite()) return s->texture();
    return Graphic::mainTexture();
}

void Image::SetNativeSize() {
    Sprite* s = activeSprite();
    RectTransform* rt = rectTransform();
    if (!s || !rt) return;
    Canvas* c = canvas();
    float reference = c ? c->referencePixelsPerUnit() : 100.0f;
    float scale = reference / s->pixelsPerUnit();
    rt->anchorMax(rt->anchorMin());
    rt->sizeDelta({s->rect().width * scale, s->rect().height * scale});
}

}  // namespace engine::ui
