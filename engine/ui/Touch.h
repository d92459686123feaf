#pragma once
#include "engine/core/Vector.h"

namespace engine::ui {

enum class TouchStage { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen during the current frame. Positions are screen pixels from the
// lower-left corner; the delta is the move since the previous frame.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 rawPosition;  // where the finger came down
    Vector2 deltaPosition;
    TouchStage phase = TouchStage::Began;
    int tapCount = 1;
};

}  // namespace engine::ui
