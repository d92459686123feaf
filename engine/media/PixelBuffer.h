#pragma once
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"

namespace engine {

// The pixels whose centres lie inside an area, as half-open column and row ranges.
struct PixelRange {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
};

// An opaque picture being painted, in screen pixels: x from the left, y from the bottom, as the
// screen counts them. Colours are kept as floats so that layered alpha blends lose nothing
// before the picture is written out.
class PixelBuffer {
public:
    PixelBuffer(int width, int height, Color background);

    int Width() const { return _width; }
    int Height() const { return _height; }
    // The colour of a pixel; outside the picture, clear.
    Color At(int x, int y) const;
    // Lays a colour over a pixel by its alpha (0 leaves it, 1 replaces it); outside, nothing.
    void Blend(int x, int y, Color c);
    // The pixels of the picture whose centres lie inside `area` (screen pixels).
    PixelRange Covered(Rect area) const;
    // Eight-bit red, green and blue, the top row first, as picture files store them.
    std::string RgbRowsTopFirst() const;

private:
    int _width;
    int _height;
    std::vector<Color> _pixels;
};

}  // namespace engine
