/*
 * Turns UTF-8 text into measured lines and places them in a rectangle. Compute() decodes the text
 * into glyphs that remember their bytes, cuts them at line feeds and feeds each piece to a
 * LineBuilder, which wraps it and collects lines with widths but no position. Alignment then sets
 * each line's left edge and the bounds of the whole block. The lines must be complete before that,
 * because their number decides the block's height and so its top edge.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <limits>

namespace engine::ui {
namespace {

struct Glyph {
    char32_t code;
    std::size_t offset;  // byte offset in the text
    std::size_t length;  // bytes
};

// Lenient UTF-8 decoding: a malformed byte counts as one character of its own.
std::vector<Glyph> Decode(std::string_view s) {
    std::vector<Glyph> out;
    for (std::size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        // The high bits of the first byte give the length. For C3 A9 it is 2, the mask 0xFF >> 3
        // keeps 3 from the first byte, and 3 << 6 | 0x29 is U+00E9.
        std::size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
        // A sequence cut off by the end of the text is taken byte by byte, which keeps s[i + k] in
        // range.
        if (i + len > s.size()) len = 1;
        char32_t code = len == 1 ? b : b & (0xFF >> (len + 1));
        bool ok = true;
        for (std::size_t k = 1; k < len; ++k) {
            auto c = static_cast<unsigned char>(s[i + k]);
            if ((c >> 6) != 0x2) {
                ok = false;
                break;
            }
            code = (code << 6) | (c & 0x3F);
        }
        if (!ok) {
            // Go on from the very next byte, so a good character after a broken sequence is still
            // found.
            len = 1;
            code = b;
        }
        out.push_back({code, i, len});
        i += len;
    }
    return out;
}

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0xA0; }

class LineBuilder {
public:
    // Keeps a view of the text and a reference to the metrics, so both must outlive the builder.
    LineBuilder(std::string_view text, const FontMetrics& m, float fontSize, float maxWidth)
        : _text(text), _m(m), _size(fontSize), _max(maxWidth) {}

    void Paragraph(const std::vector<Glyph>& glyphs, std::size_t begin, std::size_t end) {
        StartLine();
        std::size_t i = begin;
        while (i < end) {
            if (IsSpace(glyphs[i].code)) {
                // Spaces hang at the end of a line; where the line wraps they are not drawn.
                if (_afterWrap) {
                    ++i;
                    continue;
                }
                Push(glyphs[i]);
                ++i;
                continue;
            }
            std::size_t j = i;
            float wordWidth = 0;
            while (j < end && !IsSpace(glyphs[j].code)) wordWidth += Advance(glyphs[j++]);
            // The whole word is measured before it is placed. In a width of 80, "one two " takes
            // 80 and "three" 50 more, so it wraps. Without the _hasVisible test, a word too wide
            // for an empty line would leave a blank line above it.
            if (_hasVisible && _width + wordWidth > _max + kTolerance) Wrap();
            if (wordWidth > _max + kTolerance) {
                for (std::size_t k = i; k < j; ++k) {
                    // At least one character goes on each line, even if the area is narrower than
                    // that.
                    if (_hasVisible && _width + Advance(glyphs[k]) > _max + kTolerance) Wrap();
                    Push(glyphs[k]);
                }
            } else {
                for (std::size_t k = i; k < j; ++k) Push(glyphs[k]);
            }
            i = j;
        }
        // An empty paragraph ends here too, which is how a blank line comes about.
        EndLine();
    }

    std::vector<TextLine> Take() { return std::move(_lines); }

private:
    // Absorbs rounding in the summed advances, so text that fits exactly stays on one line.
    static constexpr float kTolerance = 1e-3f;

    float Advance(const Glyph& g) const { return _m.Advance(g.code, _size); }
    void StartLine() {
        _glyphs.clear();
        _width = 0;
        _visibleWidth = 0;
        _visibleCount = 0;
        _hasVisible = false;
        _afterWrap = false;
    }
    void Push(const Glyph& g) {
        _glyphs.push_back(g);
        _width += Advance(g);
        _afterWrap = false;
        if (!IsSpace(g.code)) {
            _hasVisible = true;
            _visibleWidth = _width;
            _visibleCount = _glyphs.size();
        }
    }
    void EndLine() {
        TextLine line;
        // Trailing spaces are not part of the drawn line.
        std::size_t count = _hasVisible ? _visibleCount : 0;
        for (std::size_t k = 0; k < count; ++k) line.text.append(_text.substr(_glyphs[k].offset, _glyphs[k].length));
        line.width = _hasVisible ? _visibleWidth : 0;
        line.characterCount = static_cast<int>(count);
        _lines.push_back(std::move(line));
    }
    void Wrap() {
        EndLine();
        StartLine();
        _afterWrap = true;
    }

    std::string_view _text;
    const FontMetrics& _m;
    float _size;
    float _max;
    std::vector<Glyph> _glyphs;
    float _width = 0;
    float _visibleWidth = 0;
    std::size_t _visibleCount = 0;
    bool _hasVisible = false;
    bool _afterWrap = false;
    std::vector<TextLine> _lines;
};

}  // namespace

std::u32string TextLayout::Characters(std::string_view text) {
    std::u32string out;
    for (const Glyph& g : Decode(text)) out += g.code;
    return out;
}

TextLayoutResult TextLayout::Compute(std::string_view text, const Settings& settings, Rect area,
                                     const FontMetrics& metrics) {
    TextLayoutResult r;
    auto glyphs = Decode(text);
    for (auto& g : glyphs)
        if (g.code != '\n' && g.code != '\r') r.characterCount++;

    if (!glyphs.empty()) {
        // An infinite limit makes the overflow tests false, so only explicit breaks end a line.
        float maxWidth = settings.wrap && area.width > 0 ? area.width : std::numeric_limits<float>::infinity();
        LineBuilder builder(text, metrics, settings.fontSize, maxWidth);
        std::size_t start = 0;
        // Runs one step past the last glyph so that the end of the text closes the last paragraph;
        // "a\n" gives "a" and an empty line.
        for (std::size_t i = 0; i <= glyphs.size(); ++i) {
            if (i < glyphs.size() && glyphs[i].code != '\n') continue;
            // A "\r\n" pair is one break.
            std::size_t end = i;
            if (end > start && glyphs[end - 1].code == '\r') --end;
            builder.Paragraph(glyphs, start, end);
            start = i + 1;
        }
        r.lines = builder.Take();
    }

    float lineHeight = metrics.LineHeight(settings.fontSize);
    for (auto& l : r.lines) r.width = std::max(r.width, l.width);
    r.height = lineHeight * static_cast<float>(r.lines.size());

    // Relies on BoxAlign counting left to right, then top to bottom: value 5 is column 2, row 1.
    int column = static_cast<int>(settings.alignment) % 3;
    int row = static_cast<int>(settings.alignment) / 3;
    float top = row == 0 ? area.YMax() : row == 1 ? area.Center().y + r.height / 2 : area.YMin() + r.height;
    auto lineX = [&](float w) {
        return column == 0 ? area.XMin() : column == 1 ? area.Center().x - w / 2 : area.XMax() - w;
    };
    float xMin = std::numeric_limits<float>::infinity();
    float xMax = -std::numeric_limits<float>::infinity();
    for (auto& l : r.lines) {
        l.left = lineX(l.width);
        if (l.width <= 0) continue;
        xMin = std::min(xMin, l.left);
        xMax = std::max(xMax, l.left + l.width);
    }
    // No line had a visible width, so the infinities are still there; the bounds become zero wide
    // at the aligned position.
    if (xMin > xMax) xMin = xMax = lineX(0);
    r.bounds = {xMin, top - r.height, xMax - xMin, r.height};
    return r;
}

}  // namespace engine::ui
