#pragma once
#include "engine/core/Vector.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {

class Canvas;
class Graphic;

// One graphic under a screen point. Results come topmost first.
struct TouchHit {
    SceneObject* object = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the canvas whose sorting places it
    int sortingOrder = 0;
    int depth = 0;  // drawing position within its canvas: higher is drawn later, on top
    Vector2 screenPosition;
    bool IsValid() const { return object != nullptr; }
};

}  // namespace engine::ui
