#pragma once
#include "engine/object/RectTransform.h"

namespace engine::ui {

// What the layout elements on a rectangle's object ask for along an axis (0 = horizontal):
// the largest value among them, 0 when there are none.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
    static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
};

}  // namespace engine::ui
