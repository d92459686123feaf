#pragma once
#include <vector>

#include "engine/ui/TouchHit.h"

namespace MyLib {

// Whether the pointer (the mouse, or the first finger it follows) is over the user interface.
class UIFocus {
public:
    UIFocus() = delete;

    // Every interface element under the pointer, topmost first.
    static std::vector<engine::ui::TouchHit> GetEventSystemRaycastResults();
    // True when a hit object lies on the layer named "UI".
    static bool IsPointerOverUIElement(const std::vector<engine::ui::TouchHit>& results);
    static bool CheckFocus();
};

}  // namespace MyLib
