#pragma once
#include "engine/core/Vector.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr bool Contains(Vector2 p) const {
        return p.x >= XMin() && p.x < XMax() && p.y >= YMin() && p.y < YMax();
    }
    bool operator==(const Rect& o) const {
        return Vector2{x, y} == Vector2{o.x, o.y} && Vector2{width, height} == Vector2{o.width, o.height};
    }
};

}  // namespace engine
