#pragma once
#include "engine/core/Vector.h"

namespace engine::ui {

// One pointer in one frame, as a pointer pass hears it: where it is and whether it went down,
// came up or was cancelled this frame.
struct PointerSample {
    int pointerId = -1;
    Vector2 position;
    bool pressed = false;
    bool released = false;
    bool canceled = false;
};

}  // namespace engine::ui
