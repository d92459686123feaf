#include "engine/ui/Text.h"

#include <limits>

namespace engine::ui {

RINGLET_DEFINE_TYPE(Text, "engine.ui.Text") {
    type.Field("m_Text", &Text::_text);
    type.Field("m_FontSize", &Text::_fontSize);
    type.Field("m_Alignment", &Text::_alignment);
    type.Field("m_WordWrap", &Text::_wordWrap);
}

TextLayout::Settings Text::LayoutSettings() const { return {_fontSize, _wordWrap, _alignment}; }

const TextLayoutResult& Text::layout() const {
    RectTransform* rt = rectTransform();
    Rect area = rt ? rt->rect() : Rect{};
    int version = FontMetrics::Version();
    Cache& c = _cache;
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

float Text::preferredWidth() const {
    auto s = LayoutSettings();
    s.wrap = false;
    return TextLayout::Compute(_text, s, Rect{}).width;
}

float Text::preferredHeight() const { return layout().height; }

float Text::GetPreferredHeight(float width) const {
    return TextLayout::Compute(_text, LayoutSettings(), Rect{0, 0, width, 0}).height;
}

}  // namespace engine::ui
