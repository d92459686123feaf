#pragma once
#include "engine/media/GlyphFont.h"
#include "engine/media/PixelBuffer.h"

namespace engine {

// Paints what the screen shows now into a picture of the screen's size: the shown canvases
// bottom layer first, in each every enabled image as its rectangle (the sprite's or texture's
// pixels where it has them, its colour otherwise) and every text glyph by glyph in the cells the
// headless layout gives, with the alpha of the canvas groups above and cut to the clipping
// rectangles on the path. Canvases in the world need a camera's view and are left out; rotated
// rectangles are painted as the upright box around them. Texts need an open font; without one
// they are left out.
class ScreenPainter {
public:
    explicit ScreenPainter(GlyphFont& font) : _font(font) {}

    PixelBuffer Paint();

private:
    GlyphFont& _font;
};

}  // namespace engine
