#pragma once
#include <vector>

#include "engine/core/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/RaycastResult.h"

namespace engine::ui {

struct BaseEventData {
    bool used = false;
    void Use() { used = true; }
};

// One pointer (a finger, or the mouse with id -1) as the event system follows it.
struct PointerEventData : BaseEventData {
    int pointerId = -1;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    int clickCount = 0;
    bool eligibleForClick = false;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerEnter;     // the object under the pointer
    Ref<GameObject> pointerPress;     // the object that took the press
    Ref<GameObject> rawPointerPress;  // the object hit when pressed
    std::vector<Ref<GameObject>> hovered;
};

}  // namespace engine::ui
