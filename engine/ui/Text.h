#pragma once
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/ISizeHint.h"
#include "engine/ui/BoxAlign.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

// A text label laid out with the headless font metrics inside its rectangle (word wrap at the
// rectangle's width when on, "\n" always breaks). Texts from outside (a typed question, a chat
// answer) are shown literally: no markup. Layout values are computed on demand, so they are
// right at once after a change.
class Text : public Graphic, public ISizeHint {
    RINGLET_TYPE(Text, Graphic)
public:
    const std::string& GetText() const { return _text; }
    void SetText(const std::string& value) { _text = value; }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float value) { _fontSize = value > 0 ? value : _fontSize; }
    BoxAlign Alignment() const { return _alignment; }
    void SetAlignment(BoxAlign value) { _alignment = value; }
    bool WordWrap() const { return _wordWrap; }
    void SetWordWrap(bool value) { _wordWrap = value; }

    // The layout in the current rectangle.
    const TextLayoutResult& Layout() const;
    // Lays the text out now (kept for callers that ask for it before reading the layout).
    void ForceMeshUpdate() const { (void)Layout(); }
    int LineCount() const { return Layout().LineCount(); }
    int CharacterCount() const { return Layout().characterCount; }
    // The laid-out block in the rectangle's local space.
    Rect TextBounds() const { return Layout().bounds; }

    // Width without wrapping; height at the rectangle's current width.
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    float GetPreferredHeight(float width) const;

private:
    TextLayout::Settings LayoutSettings() const;

    std::string _text;
    float _fontSize = 36;
    BoxAlign _alignment = BoxAlign::UpperLeft;
    bool _wordWrap = true;

    struct Cache {
        bool valid = false;
        std::string text;
        float fontSize = 0;
        BoxAlign alignment = BoxAlign::UpperLeft;
        bool wrap = false;
        Rect area;
        int metricsVersion = 0;
        TextLayoutResult result;
    };
    mutable Cache _cache;
};

}  // namespace engine::ui
