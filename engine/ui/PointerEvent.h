#pragma once
#include <vector>

#include "engine/core/Vector.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/TouchHit.h"

namespace engine::ui {

struct UiEvent {
    bool used = false;
    void Use() { used = true; }
};

// One pointer (a finger, or the mouse with id -1) as the event system follows it.
struct PointerEvent : UiEvent {
    int pointerId = -1;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    int clickCount = 0;
    bool eligibleForClick = false;
    TouchHit currentHit;
    TouchHit pressHit;
    Ref<SceneObject> pointerEnter;     // the object under the pointer
    Ref<SceneObject> pointerPress;     // the object that took the press
    Ref<SceneObject> rawPointerPress;  // the object hit when pressed
    std::vector<Ref<SceneObject>> hovered;
};

}  // namespace engine::ui
