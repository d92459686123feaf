#pragma once
#include "engine/object/Serial.h"

namespace engine::ui {

// Padding on the four sides of a rectangle, in canvas units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }

    static void DeclareFields(RecordBuilder<RectOffset>& b) {
        b.Field("m_Left", &RectOffset::left);
        b.Field("m_Right", &RectOffset::right);
        b.Field("m_Top", &RectOffset::top);
        b.Field("m_Bottom", &RectOffset::bottom);
    }
};

}  // namespace engine::ui
