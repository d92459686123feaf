#pragma once
#include <filesystem>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/media/PixelBuffer.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

// A font file opened with FreeType that draws characters into a picture. Each character is
// scaled into the cell the caller gives, the font's own advance across the cell's width and its
// ascent and descent down the cell's height, so that a picture matches the headless layout
// whatever the font's proportions.
class GlyphFont {
public:
    GlyphFont() = default;
    ~GlyphFont();
    GlyphFont(const GlyphFont&) = delete;
    GlyphFont& operator=(const GlyphFont&) = delete;

    // Answers an empty text on success, else why the font cannot be used.
    std::string Open(const std::filesystem::path& file);
    bool IsOpen() const { return _face != nullptr; }
    // Draws one character into `cell` (screen pixels) in `color`, leaving out what falls outside
    // `clip`. Spaces, control characters and a closed font draw nothing.
    void Draw(PixelBuffer& picture, char32_t character, Rect cell, Color color, Rect clip);

private:
    bool Scale(float cellWidth, float cellHeight);
    void Close();

    FT_LibraryRec_* _library = nullptr;
    FT_FaceRec_* _face = nullptr;
    long _sizeWidth = 0;   // the size set last, 26.6 fixed point
    long _sizeHeight = 0;
};

}  // namespace engine
