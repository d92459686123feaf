/*
 * Computes rectangles and positions on demand from anchors, pivot, size and offset. GetRect() and
 * LocalPosition() climb through the parents on each call and cache nothing, so a change to a
 * parent shows at the next read. The setters work backwards from a wanted result to the stored
 * fields.
 */
#include "engine/object/AnchoredTransform.h"

#include "engine/object/SceneObject.h"

namespace engine {

RINGLET_DEFINE_TYPE(AnchoredTransform, "engine.AnchoredTransform") {
    type.Field("anchorMin", &AnchoredTransform::_anchorMin);
    type.Field("anchorMax", &AnchoredTransform::_anchorMax);
    type.Field("pivot", &AnchoredTransform::_pivot);
    type.Field("size", &AnchoredTransform::_size);
    type.Field("anchorOffset", &AnchoredTransform::_anchorOffset);
}

// Null when there is no parent or it is a plain transform, which ends the recursion in GetRect().
AnchoredTransform* AnchoredTransform::ParentRect() const { return dynamic_cast<AnchoredTransform*>(Parent()); }

// With anchors 0 and 1, a parent 200 wide and _size.x of -50 give 150; with equal anchors the
// parent's size drops out.
Vector2 AnchoredTransform::SizeIn(Vector2 parentSize) const {
    return {parentSize.x * (_anchorMax.x - _anchorMin.x) + _size.x,
            parentSize.y * (_anchorMax.y - _anchorMin.y) + _size.y};
}

Rect AnchoredTransform::GetRect() const {
    Vector2 parentSize = ParentRect() ? ParentRect()->GetRect().Size() : Vector2{0, 0};
    Vector2 size = SizeIn(parentSize);
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

// Inverse of SizeIn() for the current parent size; a later parent resize still changes the result
// when the anchors differ.
void AnchoredTransform::SetSizeOnAxis(int axis, float size) {
    Vector2 parentSize = ParentRect() ? ParentRect()->GetRect().Size() : Vector2{0, 0};
    if (axis == 0) _size.x = size - parentSize.x * (_anchorMax.x - _anchorMin.x);
    else _size.y = size - parentSize.y * (_anchorMax.y - _anchorMin.y);
}

Vector3 AnchoredTransform::LocalPosition() const {
    AnchoredTransform* p = ParentRect();
    if (!p) return _anchorOffset;
    // The anchor reference point inside the parent's rectangle, then the pivot's offset within
    // the stretch between the anchors.
    Rect pr = p->GetRect();
    Vector2 anchorLo{pr.x + pr.width * _anchorMin.x, pr.y + pr.height * _anchorMin.y};
    Vector2 anchorHi{pr.x + pr.width * _anchorMax.x, pr.y + pr.height * _anchorMax.y};
    // For a parent spanning -100 to 100, anchors 0.25 and 0.75 lie at -50 and 50, so pivot 1 gives
    // 50.
    Vector2 ref{anchorLo.x + (anchorHi.x - anchorLo.x) * _pivot.x,
                anchorLo.y + (anchorHi.y - anchorLo.y) * _pivot.y};
    return {ref.x + _anchorOffset.x, ref.y + _anchorOffset.y, _anchorOffset.z};
}

// Shifts the offset by the distance still missing, so the anchor reference point need not be
// worked out again; z is stored directly.
void AnchoredTransform::SetLocalPosition(Vector3 v) {
    Vector3 now = LocalPosition();
    _anchorOffset = {_anchorOffset.x + (v.x - now.x), _anchorOffset.y + (v.y - now.y), v.z};
}

void AnchoredTransform::WorldCorners(Vector3 out[4]) const {
    Rect r = GetRect();
    Matrix4 m = LocalToWorld();
    out[0] = m.ApplyToPoint({r.XMin(), r.YMin(), 0});
    out[1] = m.ApplyToPoint({r.XMin(), r.YMax(), 0});
    out[2] = m.ApplyToPoint({r.XMax(), r.YMax(), 0});
    out[3] = m.ApplyToPoint({r.XMax(), r.YMin(), 0});
}

}  // namespace engine
