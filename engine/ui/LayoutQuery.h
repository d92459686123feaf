#pragma once
#include "engine/object/AnchoredTransform.h"

namespace engine::ui {

// What the layout elements on a rectangle's object ask for along an axis (0 = horizontal):
// the largest value among them, 0 when there are none.
class LayoutQuery {
public:
    static float GetMinSize(const AnchoredTransform* rect, int axis);
    static float GetPreferredSize(const AnchoredTransform* rect, int axis);
    static float GetPreferredWidth(const AnchoredTransform* rect) { return GetPreferredSize(rect, 0); }
    static float GetPreferredHeight(const AnchoredTransform* rect) { return GetPreferredSize(rect, 1); }
};

}  // namespace engine::ui
