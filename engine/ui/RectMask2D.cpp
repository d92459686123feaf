/*
 * Shrinks the rectangle of its RectTransform by the padding and answers point tests against what
 * is left.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>

#include "engine/object/RectTransform.h"

namespace engine::ui {

RINGLET_DEFINE_TYPE(RectMask2D, "engine.ui.RectMask2D") { type.Field("m_Padding", &RectMask2D::_padding); }

Rect RectMask2D::clipRect() const {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return {};
    Rect r = rt->rect();
    float x = r.x + _padding.x;
    float y = r.y + _padding.y;
    float w = std::max(0.0f, r.width - _padding.x - _padding.z);
    float h = std::max(0.0f, r.height - _padding.y - _padding.w);
    return {x, y, w, h};
}

bool RectMask2D::Contains(Vector2 p) const {
    Rect r = clipRect();
    // All four edges count as inside: with x from 10 to 90, both 10 and 90 pass.
    return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

}  // namespace engine::ui
