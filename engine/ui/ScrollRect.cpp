/*
 * Converts between where a content rectangle lies and a position from 0 to 1 on each axis. Extents
 * measures content and view in the view's local space, and both the getter and the setter build on
 * it. Nothing is cached: a position is worked out from the transforms at each read, so resizing
 * the content changes it without an event.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/object/GameObject.h"

namespace engine::ui {

RINGLET_DEFINE_TYPE(ScrollRect, "engine.ui.ScrollRect") {
    type.Field("m_Content", &ScrollRect::_content);
    type.Field("m_Viewport", &ScrollRect::_viewport);
    type.Field("m_Horizontal", &ScrollRect::_horizontal);
    type.Field("m_Vertical", &ScrollRect::_vertical);
    type.Field("m_OnValueChanged", &ScrollRect::_onValueChanged);
}

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = _viewport.Get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

bool ScrollRect::Extents(int axis, float& contentMin, float& contentSize, float& viewMin, float& viewSize) const {
    RectTransform* c = _content.Get();
    RectTransform* v = viewport();
    if (!c || !v) return false;
    Rect vr = v->rect();
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    Matrix4x4 toView = v->worldToLocalMatrix();
    float lo = std::numeric_limits<float>::infinity();
    float hi = -std::numeric_limits<float>::infinity();
    // Takes the bounding box of all four corners, because a rotated or flipped content need not
    // have its lowest point at the first one.
    for (auto& corner : corners) {
        Vector3 p = toView.MultiplyPoint(corner);
        float x = axis == 0 ? p.x : p.y;
        lo = std::min(lo, x);
        hi = std::max(hi, x);
    }
    contentMin = lo;
    contentSize = hi - lo;
    viewMin = axis == 0 ? vr.xMin() : vr.yMin();
    viewSize = axis == 0 ? vr.width : vr.height;
    // A content smaller than the view scrolls as if it filled the view, growing away from its
    // pivot: a top-pivoted list stays at the top.
    if (contentSize < viewSize) {
        // For a view 400 high and a top-pivoted content of 150 whose bottom is 250 above the
        // view's, the minimum drops by 250 * 1 to the view's bottom and the size becomes 400.
        float pivot = axis == 0 ? c->pivot().x : c->pivot().y;
        contentMin -= (viewSize - contentSize) * pivot;
        contentSize = viewSize;
    }
    return true;
}

float ScrollRect::NormalizedPosition(int axis) const {
    float cMin, cSize, vMin, vSize;
    if (!Extents(axis, cMin, cSize, vMin, vSize)) return 0;
    float hidden = cSize - vSize;
    // With nothing hidden the division below would be by about zero, so the answer is just one end
    // or the other.
    if (hidden <= 1e-4f) return vMin > cMin + 1e-4f ? 1.0f : 0.0f;
    return (vMin - cMin) / hidden;
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    float cMin, cSize, vMin, vSize;
    RectTransform* c = _content.Get();
    if (!c || !Extents(axis, cMin, cSize, vMin, vSize)) return;
    Vector2 before = normalizedPosition();
    float hidden = cSize - vSize;
    // With 1000 of content in a view of 400, hidden is 600; a value of 0.25 puts the content's
    // minimum 150 below the view's.
    float wantedMin = vMin - value * hidden;
    float offset = wantedMin - cMin;
    // A move this small is dropped, so setting the current position again neither shifts the
    // content nor raises the event.
    if (std::abs(offset) < 1e-5f) return;
    // The offset is in the view's space; move the content by it in its parent's space.
    RectTransform* v = viewport();
    Vector3 deltaView = axis == 0 ? Vector3{offset, 0, 0} : Vector3{0, offset, 0};
    Vector3 deltaWorld = v->localToWorldMatrix().MultiplyVector(deltaView);
    Vector3 deltaParent = c->parent() ? c->parent()->worldToLocalMatrix().MultiplyVector(deltaWorld) : deltaWorld;
    Vector2 pos = c->anchoredPosition();
    c->anchoredPosition({pos.x + deltaParent.x, pos.y + deltaParent.y});
    Vector2 after = normalizedPosition();
    if (!(after == before)) _onValueChanged.Invoke(after);
}

// The axes move one after the other, so listeners may be called twice, the first time with the old
// vertical position.
void ScrollRect::normalizedPosition(Vector2 v) {
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
}

}  // namespace engine::ui
