#pragma once
#include "engine/core/Rect.h"
#include "engine/object/Transform.h"

namespace engine {

// A transform laid out inside its parent's rectangle by anchors, pivot and size. Its local
// position follows from the anchored position whenever the parent is a rect transform too.
class AnchoredTransform : public Transform {
    RINGLET_TYPE(AnchoredTransform, Transform)
public:
    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 v) { _anchorMin = v; }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 v) { _anchorMax = v; }
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 v) { _pivot = v; }
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 v) { _size = v; }
    Vector2 AnchorOffset() const { return {_anchorOffset.x, _anchorOffset.y}; }
    void SetAnchorOffset(Vector2 v) { _anchorOffset = {v.x, v.y, _anchorOffset.z}; }
    Vector3 AnchorOffset3() const { return _anchorOffset; }
    void SetAnchorOffset3(Vector3 v) { _anchorOffset = v; }

    // The rectangle in local space, relative to the pivot.
    Rect GetRect() const;
    // Sets the size along one axis (0 = horizontal) so that rect() has that size.
    void SetSizeOnAxis(int axis, float size);
    // The four corners in world space: bottom-left, top-left, top-right, bottom-right.
    void WorldCorners(Vector3 out[4]) const;

    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 v) override;

    // The size this rectangle would have under a parent of the given size.
    Vector2 SizeIn(Vector2 parentSize) const;

private:
    AnchoredTransform* ParentRect() const;
    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _size{100, 100};
    Vector3 _anchorOffset;
};

}  // namespace engine
