/*
 * Lays out a label on demand and keeps the last layout until something it depends on changes.
 */
#include "engine/ui/Text.h"

#include <limits>

namespace engine::ui {

RINGLET_DEFINE_TYPE(Text, "engine.ui.Text") {
    type.Field("text", &Text::_text);
    type.Field("fontSize", &Text::_fontSize);
    type.Field("alignment", &Text::_alignment);
    type.Field("wordWrap", &Text::_wordWrap);
}

TextLayout::Settings Text::LayoutSettings() const { return {_fontSize, _wordWrap, _alignment}; }

const TextLayoutResult& Text::Layout() const {
    AnchoredTransform* rt = Anchored();
    Rect area = rt ? rt->GetRect() : Rect{};
    int version = FontMetrics::Version();
    Cache& c = _cache;
    // The setters do not clear the cache, so each input of the layout has to be compared here; one
    // left out would give a stale result after it changes. The returned reference points into the
    // cache, so a later recompute changes what it shows.
    if (c.valid && c.text == _text && c.fontSize == _fontSize && c.alignment == _alignment && c.wrap == _wordWrap &&
        c.area.x == area.x && c.area.y == area.y && c.area.width == area.width && c.area.height == area.height &&
        c.metricsVersion == version)
        return c.result;
    c.result = TextLayout::Compute(_text, LayoutSettings(), area);
    c.valid = true;
    c.text = _text;
    c.fontSize = _fontSize;
    c.alignment = _alignment;
    c.wrap = _wordWrap;
    c.area = area;
    c.metricsVersion = version;
    return c.result;
}

float Text::PreferredWidth() const {
    auto s = LayoutSettings();
    // Without wrapping the width does not depend on the area, so an empty rectangle will do.
    s.wrap = false;
    return TextLayout::Compute(_text, s, Rect{}).width;
}

float Text::PreferredHeight() const { return Layout().height; }

float Text::GetPreferredHeight(float width) const {
    // A width of 0 or less means no wrapping, which leaves only the explicit breaks.
    return TextLayout::Compute(_text, LayoutSettings(), Rect{0, 0, width, 0}).height;
}

}  // namespace engine::ui
