/*
 * Draws single characters as grey-level glyphs stretched to a caller's cell, using a FreeType
 * library and face that the object owns. Open checks the font's metrics up front because Scale and
 * Draw divide by them. Draw sets the size through Scale, which remembers the last one set, then
 * renders the glyph and blends its coverage into the picture. Close returns the object to its
 * unopened state and serves Open, its failure paths and the destructor.
 */
#include "engine/media/GlyphFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <system_error>

namespace engine {
namespace {

// FT_Error_String returns null when FreeType was built without its error texts; the number stands
// in then.
std::string FreeTypeFailure(const char* step, FT_Error error) {
    const char* text = FT_Error_String(error);
    return std::string(step) + ": " + (text ? text : "FreeType error " + std::to_string(error));
}

// Sizes far past any screen are refused rather than handed to the rasteriser.
constexpr float kLargestCell = 4096;

}  // namespace

GlyphFont::~GlyphFont() { Close(); }

// The face goes before the library, since FT_Done_FreeType also destroys the faces made from it.
// Zeroing the sizes makes Scale set the size anew on the next face.
void GlyphFont::Close() {
    if (_face) FT_Done_Face(_face);
    if (_library) FT_Done_FreeType(_library);
    _face = nullptr;
    _library = nullptr;
    _sizeWidth = _sizeHeight = 0;
}

std::string GlyphFont::Open(const std::filesystem::path& file) {
    Close();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return file.string() + ": no such font file";
    if (FT_Error e = FT_Init_FreeType(&_library)) {
        _library = nullptr;
        return FreeTypeFailure("FreeType", e);
    }
    if (FT_Error e = FT_New_Face(_library, file.c_str(), 0, &_face)) {
        _face = nullptr;
        Close();
        return FreeTypeFailure(file.c_str(), e);
    }
    if (!FT_IS_SCALABLE(_face) || _face->units_per_EM == 0 || _face->max_advance_width <= 0 ||
        _face->ascender - _face->descender <= 0) {
        Close();
        return file.string() + ": not a scalable font";
    }
    return {};
}

bool GlyphFont::Scale(float cellWidth, float cellHeight) {
    // The em sizes that stretch the font's advance over the cell's width and its ascent plus
    // descent over the cell's height.
    const float em = static_cast<float>(_face->units_per_EM);
    const float across = cellWidth * em / static_cast<float>(_face->max_advance_width);
    const float down = cellHeight * em / static_cast<float>(_face->ascender - _face->descender);
    // FreeType takes 1/64 points, and at 72 dpi a point is a pixel. With 1000 units per em, an
    // advance of 600, ascender 800 and descender -200, a 12 by 20 cell gives 20 pixels each way,
    // so w and h are both 1280.
    const long w = std::lround(across * 64.0f);
    const long h = std::lround(down * 64.0f);
    if (w < 1 || h < 1) return false;
    if (w == _sizeWidth && h == _sizeHeight) return true;
    if (FT_Set_Char_Size(_face, w, h, 72, 72)) return false;
    _sizeWidth = w;
    _sizeHeight = h;
    return true;
}

void GlyphFont::Draw(PixelBuffer& picture, char32_t character, Rect cell, Color color, Rect clip) {
    if (!_face || character <= U' ' || character == 0x7F || character == 0xA0) return;
    // Tested in the negative so that a NaN size is refused too, since NaN fails these comparisons.
    if (!(cell.width > 0 && cell.height > 0 && cell.width < kLargestCell && cell.height < kLargestCell)) return;
    if (!Scale(cell.width, cell.height)) return;
    if (FT_Load_Char(_face, character, FT_LOAD_RENDER)) return;
    const FT_GlyphSlot glyph = _face->glyph;
    const FT_Bitmap& bitmap = glyph->bitmap;
    // Rendered glyphs are grey levels stored top row first (a positive pitch).
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.num_grays < 2 || bitmap.pitch <= 0) return;

    // The baseline sits the font's ascent below the cell's top.
    const float ascent = static_cast<float>(_face->ascender) * (static_cast<float>(_sizeHeight) / 64.0f) /
                         static_cast<float>(_face->units_per_EM);
    const int left = static_cast<int>(std::lround(cell.XMin())) + glyph->bitmap_left;
    // With the cell's top at 100, an ascent of 16 and a bitmap_top of 14, top is 98 and row 0
    // lands on y 97.
    const int top = static_cast<int>(std::lround(cell.YMax() - ascent)) + glyph->bitmap_top;  // above the top row
    const PixelRange inside = picture.Covered(clip);
    const float levels = static_cast<float>(bitmap.num_grays - 1);
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        const int y = top - 1 - static_cast<int>(row);
        if (y < inside.y0 || y >= inside.y1) continue;
        const unsigned char* line = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        for (unsigned column = 0; column < bitmap.width; ++column) {
            const int x = left + static_cast<int>(column);
            if (x < inside.x0 || x >= inside.x1 || line[column] == 0) continue;
            Color ink = color;
            // A level of 51 out of 255 leaves a fifth of the colour's alpha.
            ink.a *= static_cast<float>(line[column]) / levels;
            picture.Blend(x, y, ink);
        }
    }
}

}  // namespace engine
