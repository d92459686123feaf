#pragma once

namespace engine::ui {

// Where a text block sits in its rectangle: row (upper, middle, lower) by column (left, centre, right).
enum class BoxAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

}  // namespace engine::ui
