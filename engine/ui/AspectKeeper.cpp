/*
 * Sizes a rectangle from a ratio, both on request from the setters and through the layout system,
 * with which it is registered while enabled.
 */
#include "engine/ui/AspectKeeper.h"

#include "engine/object/AnchoredTransform.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

RINGLET_DEFINE_TYPE(AspectKeeper, "engine.ui.AspectKeeper") {
    type.Field("aspectMode", &AspectKeeper::_aspectMode);
    type.Field("aspectRatio", &AspectKeeper::_aspectRatio);
}

void AspectKeeper::OnEnable() {
    UISystem::RegisterLayout(this);
    UpdateRect();
}
void AspectKeeper::OnDisable() { UISystem::UnregisterLayout(this); }

void AspectKeeper::SetAspectMode(AspectMode m) {
    _aspectMode = m;
    UpdateRect();
}

void AspectKeeper::SetAspectRatio(float r) {
    // A ratio of zero or less (a camera that has not reported its size yet) would collapse
    // the rectangle; keep the smallest sane one.
    _aspectRatio = r > 0.001f ? r : 0.001f;
    UpdateRect();
}

void AspectKeeper::UpdateRect() {
    auto* rt = dynamic_cast<AnchoredTransform*>(GetTransform());
    // Setters called while the component is not running only store their value; OnEnable applies
    // it later.
    if (!rt || !IsRunning()) return;
    Rect r = rt->GetRect();
    switch (_aspectMode) {
        case AspectMode::None: return;
        case AspectMode::WidthControlsHeight: rt->SetSizeOnAxis(1, r.width / _aspectRatio); return;
        case AspectMode::HeightControlsWidth: rt->SetSizeOnAxis(0, r.height * _aspectRatio); return;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            auto* parent = dynamic_cast<AnchoredTransform*>(rt->Parent());
            if (!parent) return;
            Vector2 ps = parent->GetRect().Size();
            // An empty parent has no ratio to compare and would lead to a division by zero.
            if (ps.x <= 0 || ps.y <= 0) return;
            bool parentWider = ps.x / ps.y > _aspectRatio;
            // In a 400 by 200 parent with ratio 1, fitting takes the height and gives 200 by 200;
            // enveloping takes the width and gives 400 by 400.
            bool byHeight = _aspectMode == AspectMode::FitInParent ? parentWider : !parentWider;
            Vector2 size = byHeight ? Vector2{ps.y * _aspectRatio, ps.y} : Vector2{ps.x, ps.x / _aspectRatio};
            rt->SetAnchorMin({0, 0});
            rt->SetAnchorMax({1, 1});
            rt->SetAnchorOffset({0, 0});
            // With the anchors at the parent's corners, the size is a difference from the parent:
            // 200 by 200 becomes (-200, 0).
            rt->SetSize(size - ps);
            return;
        }
    }
}

}  // namespace engine::ui
