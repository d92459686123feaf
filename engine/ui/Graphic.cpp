#include "engine/ui/Graphic.h"

#include "engine/core/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

RINGLET_DEFINE_TYPE(Graphic, "engine.ui.Graphic") {
    type.Field("m_Color", &Graphic::_color);
    type.Field("m_RaycastTarget", &Graphic::_raycastTarget);
    type.Field("m_Material", &Graphic::_material);
}

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Graphic::canvas() const { return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr; }

Material* Graphic::material() {
    if (Material* m = _material.Get()) return m;
    if (!_ownMaterial) {
        _ownMaterial = ScriptableObject::CreateInstance<Material>();
        _ownMaterial->name("Default UI Material");
    }
    return _ownMaterial.get();
}

Texture* Graphic::mainTexture() const {
    if (Material* m = _material.Get()) return m->mainTexture();
    return _ownMaterial ? _ownMaterial->mainTexture() : nullptr;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    Color target = _renderer.GetColor();
    target.a = alpha;
    CrossFadeColor(target, duration, ignoreTimeScale, true, false);
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
    Color now = _renderer.GetColor();
    Color end{useRGB ? target.r : now.r, useRGB ? target.g : now.g, useRGB ? target.b : now.b,
              useAlpha ? target.a : now.a};
    _fade = Fade{};
    if (duration <= 0 || !gameObject() || !gameObject()->activeInHierarchy()) {
        _renderer.SetColor(end);
        return;
    }
    _fade = {true, now, end, 0, duration, ignoreTimeScale};
    UISystem::StartCrossFade(this);
}

bool Graphic::AdvanceCrossFade(float scaledDelta, float unscaledDelta) {
    if (!_fade.active) return false;
    // A fade runs on its object like a routine: deactivating the object stops it where it is.
    if (!gameObject() || !gameObject()->activeInHierarchy()) {
        _fade.active = false;
        return false;
    }
    _fade.elapsed += _fade.ignoreTimeScale ? unscaledDelta : scaledDelta;
    float t = Mathf::Clamp01(_fade.elapsed / _fade.duration);
    _renderer.SetColor(Color::Lerp(_fade.from, _fade.to, t));
    if (t >= 1) _fade.active = false;
    return _fade.active;
}

bool Graphic::Raycast(Vector2 p) const {
    RectTransform* rt = rectTransform();
    if (!rt) return false;
    Rect r = rt->rect();
    return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

}  // namespace engine::ui
