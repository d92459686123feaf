#pragma once
#include "engine/core/Color.h"

namespace engine::ui {

// The drawing state of one graphic apart from its own colour: the tint that cross-fades and
// button transitions change, multiplied into what is drawn.
class DrawState {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }
    float GetAlpha() const { return _color.a; }
    void SetAlpha(float a) { _color.a = a; }

private:
    Color _color = Color::White();
};

}  // namespace engine::ui
