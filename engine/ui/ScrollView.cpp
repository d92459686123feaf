/*
 * Maps a content rectangle's placement under a view to a position from 0 to 1 per axis, and back.
 * Reading compares the two extents in the view's space; writing finds the shift needed there,
 * carries it through world space into the content's parent and adds it to the anchor offset.
 * Listeners hear of a write only if the position read afterwards differs from the one before.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/object/SceneObject.h"

namespace engine::ui {

RINGLET_DEFINE_TYPE(ScrollView, "engine.ui.ScrollView") {
    type.Field("content", &ScrollView::_content);
    type.Field("viewport", &ScrollView::_viewport);
    type.Field("horizontal", &ScrollView::_horizontal);
    type.Field("vertical", &ScrollView::_vertical);
    type.Field("onValueChanged", &ScrollView::_onValueChanged);
}

AnchoredTransform* ScrollView::Viewport() const {
    if (AnchoredTransform* v = _viewport.Get()) return v;
    return dynamic_cast<AnchoredTransform*>(GetTransform());
}

bool ScrollView::Extents(int axis, float& contentMin, float& contentSize, float& viewMin, float& viewSize) const {
    AnchoredTransform* c = _content.Get();
    AnchoredTransform* v = Viewport();
    // The outputs are left unset on this path, so callers must check the result before using them.
    if (!c || !v) return false;
    Rect vr = v->GetRect();
    Vector3 corners[4];
    c->WorldCorners(corners);
    // Going through world space lets the content sit at any depth under the view, or outside it,
    // and still be measured in the view's units.
    Matrix4 toView = v->WorldToLocal();
    float lo = std::numeric_limits<float>::infinity();
    float hi = -std::numeric_limits<float>::infinity();
    for (auto& corner : corners) {
        Vector3 p = toView.ApplyToPoint(corner);
        float x = axis == 0 ? p.x : p.y;
        lo = std::min(lo, x);
        hi = std::max(hi, x);
    }
    contentMin = lo;
    contentSize = hi - lo;
    viewMin = axis == 0 ? vr.XMin() : vr.YMin();
    viewSize = axis == 0 ? vr.width : vr.height;
    // A content smaller than the view scrolls as if it filled the view, growing away from its
    // pivot: a top-pivoted list stays at the top.
    if (contentSize < viewSize) {
        // The missing size is added on the side away from the pivot: pivot 1 extends the minimum
        // by all of it, 0.5 by half, and 0 leaves the minimum alone.
        float pivot = axis == 0 ? c->Pivot().x : c->Pivot().y;
        contentMin -= (viewSize - contentSize) * pivot;
        contentSize = viewSize;
    }
    return true;
}

float ScrollView::NormalizedPosition(int axis) const {
    float cMin, cSize, vMin, vSize;
    if (!Extents(axis, cMin, cSize, vMin, vSize)) return 0;
    float hidden = cSize - vSize;
    if (hidden <= 1e-4f) return vMin > cMin + 1e-4f ? 1.0f : 0.0f;
    return (vMin - cMin) / hidden;
}

void ScrollView::SetNormalizedPosition(float value, int axis) {
    float cMin, cSize, vMin, vSize;
    AnchoredTransform* c = _content.Get();
    if (!c || !Extents(axis, cMin, cSize, vMin, vSize)) return;
    Vector2 before = NormalizedPosition();
    float hidden = cSize - vSize;
    // A value of 0 lines up the two minimum edges; 1 puts the content's minimum the whole hidden
    // length before the view's, which lines up the maximum edges.
    float wantedMin = vMin - value * hidden;
    float offset = wantedMin - cMin;
    if (std::abs(offset) < 1e-5f) return;
    // The offset is in the view's space; move the content by it in its parent's space.
    AnchoredTransform* v = Viewport();
    Vector3 deltaView = axis == 0 ? Vector3{offset, 0, 0} : Vector3{0, offset, 0};
    Vector3 deltaWorld = v->LocalToWorld().MultiplyVector(deltaView);
    // A content without a parent takes the world shift as it is.
    Vector3 deltaParent = c->Parent() ? c->Parent()->WorldToLocal().MultiplyVector(deltaWorld) : deltaWorld;
    Vector2 pos = c->AnchorOffset();
    c->SetAnchorOffset({pos.x + deltaParent.x, pos.y + deltaParent.y});
    // Read back from the moved transform, so listeners get the position actually reached, on both
    // axes.
    Vector2 after = NormalizedPosition();
    if (!(after == before)) _onValueChanged.Invoke(after);
}

void ScrollView::SetNormalizedPosition(Vector2 v) {
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
}

}  // namespace engine::ui
