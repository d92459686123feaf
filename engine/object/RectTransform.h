#pragma once
#include "engine/core/Rect.h"
#include "engine/object/Transform.h"

namespace engine {

// A transform laid out inside its parent's rectangle by anchors, pivot and size. Its local
// position follows from the anchored position whenever the parent is a rect transform too.
class RectTransform : public Transform {
    RINGLET_TYPE(RectTransform, Transform)
public:
    Vector2 anchorMin() const { return _anchorMin; }
    void anchorMin(Vector2 v) { _anchorMin = v; }
    Vector2 anchorMax() const { return _anchorMax; }
    void anchorMax(Vector2 v) { _anchorMax = v; }
    Vector2 pivot() const { return _pivot; }
    void pivot(Vector2 v) { _pivot = v; }
    Vector2 sizeDelta() const { return _sizeDelta; }
    void sizeDelta(Vector2 v) { _sizeDelta = v; }
    Vector2 anchoredPosition() const { return {_anchoredPosition.x, _anchoredPosition.y}; }
    void anchoredPosition(Vector2 v) { _anchoredPosition = {v.x, v.y, _anchoredPosition.z}; }
    Vector3 anchoredPosition3D() const { return _anchoredPosition; }
    void anchoredPosition3D(Vector3 v) { _anchoredPosition = v; }

    // The rectangle in local space, relative to the pivot.
    Rect rect() const;
    // Sets the size along one axis (0 = horizontal) so that rect() has that size.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // The four corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 out[4]) const;

    Vector3 localPosition() const override;
    void localPosition(Vector3 v) override;

    // The size this rectangle would have under a parent of the given size.
    Vector2 SizeIn(Vector2 parentSize) const;

private:
    RectTransform* ParentRect() const;
    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100, 100};
    Vector3 _anchoredPosition;
};

}  // namespace engine
