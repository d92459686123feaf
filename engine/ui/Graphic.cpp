/*
 * Handles a graphic's material, its fades and its touch test. Starting a fade records both end
 * colours and hands the graphic to UISystem; AdvanceCrossFade then moves the renderer tint along
 * until it returns false. The graphic's own colour is not touched by a fade.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Math.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

RINGLET_DEFINE_TYPE(Graphic, "engine.ui.Graphic") {
    type.Field("color", &Graphic::_color);
    type.Field("touchTarget", &Graphic::_touchTarget);
    type.Field("material", &Graphic::_material);
}

AnchoredTransform* Graphic::Anchored() const { return dynamic_cast<AnchoredTransform*>(GetTransform()); }

Canvas* Graphic::GetCanvas() const { return Owner() ? Owner()->FindInParents<Canvas>() : nullptr; }

Material* Graphic::GetMaterial() {
    if (Material* m = _material.Get()) return m;
    // Made on first request and then kept, so changes a caller makes to it are still there on the
    // next call.
    if (!_ownMaterial) {
        _ownMaterial = DataAsset::Make<Material>();
        _ownMaterial->SetName("Default UI Material");
    }
    return _ownMaterial.get();
}

Texture* Graphic::MainTexture() const {
    if (Material* m = _material.Get()) return m->MainTexture();
    return _ownMaterial ? _ownMaterial->MainTexture() : nullptr;
}

void Graphic::FadeAlphaTo(float alpha, float duration, bool ignoreTimeScale) {
    Color target = _renderer.GetColor();
    target.a = alpha;
    FadeColorTo(target, duration, ignoreTimeScale, true, false);
}

void Graphic::FadeColorTo(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
    Color now = _renderer.GetColor();
    Color end{useRGB ? target.r : now.r, useRGB ? target.g : now.g, useRGB ? target.b : now.b,
              useAlpha ? target.a : now.a};
    // Dropping the running fade first keeps it from overwriting the new result. The new fade
    // starts from the tint reached so far, so there is no jump.
    _fade = Fade{};
    // Durations of zero or less finish here, so AdvanceCrossFade never divides by zero.
    if (duration <= 0 || !Owner() || !Owner()->IsActiveInTree()) {
        _renderer.SetColor(end);
        return;
    }
    _fade = {true, now, end, 0, duration, ignoreTimeScale};
    UISystem::StartCrossFade(this);
}

bool Graphic::AdvanceCrossFade(float scaledDelta, float unscaledDelta) {
    if (!_fade.active) return false;
    // A fade runs on its object like a routine: deactivating the object stops it where it is.
    if (!Owner() || !Owner()->IsActiveInTree()) {
        _fade.active = false;
        return false;
    }
    _fade.elapsed += _fade.ignoreTimeScale ? unscaledDelta : scaledDelta;
    // Clamping lets a long last frame land exactly on the end colour.
    float t = Math::Clamp01(_fade.elapsed / _fade.duration);
    _renderer.SetColor(Color::Lerp(_fade.from, _fade.to, t));
    if (t >= 1) _fade.active = false;
    return _fade.active;
}

bool Graphic::HitTest(Vector2 p) const {
    AnchoredTransform* rt = Anchored();
    if (!rt) return false;
    Rect r = rt->GetRect();
    // Points on any of the four edges count as hits.
    return p.x >= r.XMin() && p.x <= r.XMax() && p.y >= r.YMin() && p.y <= r.YMax();
}

}  // namespace engine::ui
