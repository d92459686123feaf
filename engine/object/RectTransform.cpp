/*
 * Derives a rectangle's size and position from its anchors, pivot and size delta, relative to the
 * parent's rectangle. Nothing derived is stored: each read climbs the chain of rect parents, so a
 * change to a parent shows at once in its children.
 */
#include "engine/object/RectTransform.h"

#include "engine/object/GameObject.h"

namespace engine {

RINGLET_DEFINE_TYPE(RectTransform, "engine.RectTransform") {
    type.Field("m_AnchorMin", &RectTransform::_anchorMin);
    type.Field("m_AnchorMax", &RectTransform::_anchorMax);
    type.Field("m_Pivot", &RectTransform::_pivot);
    type.Field("m_SizeDelta", &RectTransform::_sizeDelta);
    type.Field("m_AnchoredPosition", &RectTransform::_anchoredPosition);
}

RectTransform* RectTransform::ParentRect() const { return dynamic_cast<RectTransform*>(parent()); }

// With a parent 800 wide, anchors at 0.25 and 0.75 and a size delta of -20, the width is 400 - 20
// = 380.
Vector2 RectTransform::SizeIn(Vector2 parentSize) const {
    return {parentSize.x * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x,
            parentSize.y * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y};
}

// Without a rect parent the anchors span nothing, so the size is just the size delta. The origin
// is the pivot: a width of 100 with pivot 0.5 starts at -50.
Rect RectTransform::rect() const {
    Vector2 parentSize = ParentRect() ? ParentRect()->rect().size() : Vector2{0, 0};
    Vector2 size = SizeIn(parentSize);
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

// Solves SizeIn for the size delta: a size of 300 across a 400 stretch stores -100. Any axis other
// than 0 is vertical.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Vector2 parentSize = ParentRect() ? ParentRect()->rect().size() : Vector2{0, 0};
    if (axis == 0) _sizeDelta.x = size - parentSize.x * (_anchorMax.x - _anchorMin.x);
    else _sizeDelta.y = size - parentSize.y * (_anchorMax.y - _anchorMin.y);
}

Vector3 RectTransform::localPosition() const {
    RectTransform* p = ParentRect();
    if (!p) return _anchoredPosition;
    // The anchor reference point inside the parent's rectangle, then the pivot's offset within
    // the stretch between the anchors.
    Rect pr = p->rect();
    // For a parent from -400 to 400 with anchors 0 and 0.5, the stretch runs from -400 to 0. A
    // pivot of 0.5 puts the reference at -200.
    Vector2 anchorLo{pr.x + pr.width * _anchorMin.x, pr.y + pr.height * _anchorMin.y};
    Vector2 anchorHi{pr.x + pr.width * _anchorMax.x, pr.y + pr.height * _anchorMax.y};
    Vector2 ref{anchorLo.x + (anchorHi.x - anchorLo.x) * _pivot.x,
                anchorLo.y + (anchorHi.y - anchorLo.y) * _pivot.y};
    return {ref.x + _anchoredPosition.x, ref.y + _anchoredPosition.y, _anchoredPosition.z};
}

// Moves the anchored position by the difference, so the anchors needn't be solved again. Depth has
// no anchors and is copied directly.
void RectTransform::localPosition(Vector3 v) {
    Vector3 now = localPosition();
    _anchoredPosition = {_anchoredPosition.x + (v.x - now.x), _anchoredPosition.y + (v.y - now.y), v.z};
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    Rect r = rect();
    Matrix4x4 m = localToWorldMatrix();
    out[0] = m.MultiplyPoint({r.xMin(), r.yMin(), 0});
    out[1] = m.MultiplyPoint({r.xMin(), r.yMax(), 0});
    out[2] = m.MultiplyPoint({r.xMax(), r.yMax(), 0});
    out[3] = m.MultiplyPoint({r.xMax(), r.yMin(), 0});
}

}  // namespace engine
