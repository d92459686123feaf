#pragma once
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"
#include "engine/object/LifecycleComponent.h"

namespace engine::ui {

// Clips what lies under it to its rectangle less the padding (left, bottom, right, top): outside
// that area nothing under it shows or takes touches.
class RectClip : public LifecycleComponent {
    RINGLET_TYPE(RectClip, LifecycleComponent)
public:
    Vector4 Padding() const { return _padding; }
    void SetPadding(Vector4 p) { _padding = p; }
    // The visible area in the mask's local space.
    Rect ClipRect() const;
    // Whether a point in the mask's local space is inside the visible area.
    bool Contains(Vector2 localPoint) const;

private:
    Vector4 _padding;
};

}  // namespace engine::ui
