#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/BoxAlign.h"

namespace engine::ui {

struct TextLine {
    std::string text;  // as drawn: spaces where the line wrapped are left out
    float width = 0;
    int characterCount = 0;
    float left = 0;  // where the drawn line starts, in the rectangle's local space
};

struct TextLayoutResult {
    std::vector<TextLine> lines;
    int characterCount = 0;  // characters of the text, spaces included, line breaks not
    float width = 0;         // the widest line
    float height = 0;        // line count × line height
    // The laid-out block inside the rectangle: horizontally the extent of the drawn lines,
    // vertically every line, empty ones included.
    Rect bounds;

    int LineCount() const { return static_cast<int>(lines.size()); }
};

// Lays a text out with the headless font metrics: explicit "\n" breaks, and with wrapping on,
// greedy word wrap at the rectangle's width (a word wider than the rectangle breaks between
// characters). The text is taken literally: no markup.
class TextLayout {
public:
    struct Settings {
        float fontSize = 36;
        bool wrap = true;
        BoxAlign alignment = BoxAlign::UpperLeft;
    };
    static TextLayoutResult Compute(std::string_view text, const Settings& settings, Rect area,
                                    const FontMetrics& metrics = FontMetrics::Current());
    // The characters of a text as the layout counts and advances them (a malformed UTF-8 byte is
    // one character of its own).
    static std::u32string Characters(std::string_view text);
};

}  // namespace engine::ui
