#pragma once
#include "engine/object/Serial.h"

namespace engine::ui {

// Padding on the four sides of a rectangle, in canvas units.
struct Margins {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }

    static void DeclareFields(RecordBuilder<Margins>& b) {
        b.Field("left", &Margins::left);
        b.Field("right", &Margins::right);
        b.Field("top", &Margins::top);
        b.Field("bottom", &Margins::bottom);
    }
};

}  // namespace engine::ui
