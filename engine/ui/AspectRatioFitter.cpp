/*
 * Recomputes a RectTransform's size from a ratio when enabled, when a setter changes something and
 * when the layout system asks for it.
 */
#include "engine/ui/AspectRatioFitter.h"

#include "engine/object/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

RINGLET_DEFINE_TYPE(AspectRatioFitter, "engine.ui.AspectRatioFitter") {
    type.Field("m_AspectMode", &AspectRatioFitter::_aspectMode);
    type.Field("m_AspectRatio", &AspectRatioFitter::_aspectRatio);
}

void AspectRatioFitter::OnEnable() {
    UISystem::RegisterLayout(this);
    UpdateRect();
}
// Undoes the registration from OnEnable, so the layout system does not keep a pointer to a
// disabled component.
void AspectRatioFitter::OnDisable() { UISystem::UnregisterLayout(this); }

void AspectRatioFitter::aspectMode(AspectMode m) {
    _aspectMode = m;
    UpdateRect();
}

void AspectRatioFitter::aspectRatio(float r) {
    // A ratio of zero or less (a camera that has not reported its size yet) would collapse
    // the rectangle; keep the smallest sane one.
    _aspectRatio = r > 0.001f ? r : 0.001f;
    UpdateRect();
}

void AspectRatioFitter::UpdateRect() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt || !isActiveAndEnabled()) return;
    Rect r = rt->rect();
    switch (_aspectMode) {
        case AspectMode::None: return;
        // Axis 1 is the height, axis 0 the width: at ratio 2, a width of 300 gives a height of
        // 150.
        case AspectMode::WidthControlsHeight: rt->SetSizeWithCurrentAnchors(1, r.width / _aspectRatio); return;
        case AspectMode::HeightControlsWidth: rt->SetSizeWithCurrentAnchors(0, r.height * _aspectRatio); return;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            auto* parent = dynamic_cast<RectTransform*>(rt->parent());
            if (!parent) return;
            Vector2 ps = parent->rect().size();
            if (ps.x <= 0 || ps.y <= 0) return;
            bool parentWider = ps.x / ps.y > _aspectRatio;
            // The two modes pick opposite sides. For a 100 by 300 parent at ratio 1, fitting
            // follows the width (100 by 100) and enveloping the height (300 by 300).
            bool byHeight = _aspectMode == AspectMode::FitInParent ? parentWider : !parentWider;
            Vector2 size = byHeight ? Vector2{ps.y * _aspectRatio, ps.y} : Vector2{ps.x, ps.x / _aspectRatio};
            rt->anchorMin({0, 0});
            rt->anchorMax({1, 1});
            rt->anchoredPosition({0, 0});
            // Anchored to the whole parent, 300 by 300 is stored as (200, 0).
            rt->sizeDelta(size - ps);
            return;
        }
    }
}

}  // namespace engine::ui
