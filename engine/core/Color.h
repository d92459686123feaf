#pragma once
#include <ostream>
#include <string>

namespace engine {

// Colours compare equal when the summed squared difference of their channels is below this
// bound; a colour whose squared length is below kColorEmptySqr counts as "empty".
inline constexpr float kColorEqualitySqr = 9.9999994e-11f;
inline constexpr float kColorEmptySqr = 1e-10f;

struct Color {
    float r = 0, g = 0, b = 0, a = 0;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr float SqrMagnitude() const { return r * r + g * g + b * b + a * a; }
    bool IsEmpty() const { return SqrMagnitude() < kColorEmptySqr; }
    bool operator==(Color o) const { return (*this - o).SqrMagnitude() < kColorEqualitySqr; }

    static Color Lerp(Color x, Color y, float t);
    static Color HSVToRGB(float h, float s, float v);
    // "#RRGGBB" or "#RRGGBBAA"; false leaves the colour as it was.
    static bool TryParseHtml(const std::string& text, Color& out);

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
};

std::ostream& operator<<(std::ostream& os, Color c);

}  // namespace engine
