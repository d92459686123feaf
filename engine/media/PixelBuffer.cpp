/*
 * Holds the picture as rows of float colours from the bottom up and offers the few operations that
 * painting needs. Callers turn an area into pixel ranges with Covered, lay colours down with
 * Blend, and finally take the bytes through RgbRowsTopFirst, which flips the rows.
 */
#include "engine/media/PixelBuffer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// NaN needs its own case because std::clamp would hand it back unchanged.
float Unit(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

// The first pixel index whose centre (index + 0.5) is at or past `edge`.
int FirstCentreFrom(float edge, int limit) {
    float first = std::ceil(edge - 0.5f);
    if (!(first > 0)) return 0;  // NaN too
    return first >= static_cast<float>(limit) ? limit : static_cast<int>(first);
}

}  // namespace

PixelBuffer::PixelBuffer(int width, int height, Color background)
    : _width(std::max(0, width)), _height(std::max(0, height)),
      _pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), background) {}

Color PixelBuffer::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return Color::Clear();
    return _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)];
}

void PixelBuffer::Blend(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    float a = Unit(c.a);
    if (a <= 0) return;
    Color& d = _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)];
    // Half-transparent white over black gives 0.5, and a second layer 0.75. Alpha is written as 1
    // to keep the picture opaque.
    d = {Unit(c.r) * a + d.r * (1 - a), Unit(c.g) * a + d.g * (1 - a), Unit(c.b) * a + d.b * (1 - a), 1};
}

PixelRange PixelBuffer::Covered(Rect area) const {
    // A centre exactly on the far edge lies outside: the range ends at the first centre past it.
    return {FirstCentreFrom(area.XMin(), _width), FirstCentreFrom(area.YMin(), _height),
            FirstCentreFrom(area.XMax(), _width), FirstCentreFrom(area.YMax(), _height)};
}

std::string PixelBuffer::RgbRowsTopFirst() const {
    std::string rows;
    rows.reserve(_pixels.size() * 3);
    // Rounds to the nearest step, so 0.5 becomes 128. Going through unsigned char keeps values
    // above 127 as the intended byte.
    auto byte = [](float v) { return static_cast<char>(static_cast<unsigned char>(std::lround(Unit(v) * 255.0f))); };
    for (int y = _height - 1; y >= 0; --y)
        for (int x = 0; x < _width; ++x) {
            Color c = At(x, y);
            rows += byte(c.r);
            rows += byte(c.g);
            rows += byte(c.b);
        }
    return rows;
}

}  // namespace engine
