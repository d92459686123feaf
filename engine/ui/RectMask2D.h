#pragma once
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"
#include "engine/object/Behaviour.h"

namespace engine::ui {

// Clips what lies under it to its rectangle less the padding (left, bottom, right, top): outside
// that area nothing under it shows or takes touches.
class RectMask2D : public Behaviour {
    RINGLET_TYPE(RectMask2D, Behaviour)
public:
    Vector4 padding() const { return _padding; }
    void padding(Vector4 p) { _padding = p; }
    // The visible area in the mask's local space.
    Rect clipRect() const;
    // Whether a point in the mask's local space is inside the visible area.
    bool Contains(Vector2 localPoint) const;

private:
    Vector4 _padding;
};

}  // namespace engine::ui
