/*
 * Blends colours, converts hue, saturation and value to RGB, and reads and prints colours as text.
 * Channels are floats with 1 as full strength.
 */
#include "engine/core/Color.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

Color Color::Lerp(Color x, Color y, float t) {
    // Keeps the result between x and y: a t of 1.5 counts as 1.
    t = Math::Clamp01(t);
    return x + (y - x) * t;
}

Color Color::HSVToRGB(float h, float s, float v) {
    // Keeps the fraction, so hue wraps: 1.25 and -0.75 both become 0.25.
    h = h - std::floor(h);
    float c = v * s;
    float hp = h * 6.0f;
    float x = c * (1.0f - std::fabs(std::fmod(hp, 2.0f) - 1.0f));
    float r = 0, g = 0, b = 0;
    // Each sixth of the hue circle has its own leading channels. Hue 0.25 with s and v at 1 gives
    // hp 1.5, x 0.5 and case 1, so (0.5, 1, 0). The remainder sends an hp rounded up to 6 back to
    // red.
    switch (static_cast<int>(hp) % 6) {
        case 0: r = c; g = x; break;
        case 1: r = x; g = c; break;
        case 2: g = c; b = x; break;
        case 3: g = x; b = c; break;
        case 4: r = x; b = c; break;
        default: r = c; b = x; break;
    }
    float m = v - c;
    return {r + m, g + m, b + m, 1.0f};
}

bool Color::TryParseHtml(const std::string& text, Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    float ch[4] = {0, 0, 0, 1};
    // Each step reads the two digits after position i: "#FF8000" gives 255, 128 and 0, so about
    // (1, 0.502, 0), and alpha stays 1.
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        int value = 0;
        for (size_t k = 1; k <= 2; ++k) {
            char c = text[i + k];
            int d = (c >= '0' && c <= '9')   ? c - '0'
                    : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                    : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                             : -1;
            if (d < 0) return false;
            value = value * 16 + d;
        }
        ch[i / 2] = static_cast<float>(value) / 255.0f;
    }
    // Written only after every digit has passed, so a failed parse leaves out untouched.
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
}

std::ostream& operator<<(std::ostream& os, Color c) {
    return os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

}  // namespace engine
