/*
 * Insets the transform's own rectangle by the padding and tests points against the result, both in
 * local space.
 */
#include "engine/ui/RectClip.h"

#include <algorithm>

#include "engine/object/AnchoredTransform.h"

namespace engine::ui {

RINGLET_DEFINE_TYPE(RectClip, "engine.ui.RectClip") { type.Field("padding", &RectClip::_padding); }

Rect RectClip::ClipRect() const {
    auto* rt = dynamic_cast<AnchoredTransform*>(GetTransform());
    if (!rt) return {};
    Rect r = rt->GetRect();
    float x = r.x + _padding.x;
    float y = r.y + _padding.y;
    // Clamped at zero, so oversized padding leaves no width: 100 wide with 60 on each side gives
    // 0, not -20.
    float w = std::max(0.0f, r.width - _padding.x - _padding.z);
    float h = std::max(0.0f, r.height - _padding.y - _padding.w);
    return {x, y, w, h};
}

bool RectClip::Contains(Vector2 p) const {
    Rect r = ClipRect();
    return p.x >= r.XMin() && p.x <= r.XMax() && p.y >= r.YMin() && p.y <= r.YMax();
}

}  // namespace engine::ui
