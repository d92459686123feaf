#pragma once
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

// A text label laid out with the headless font metrics inside its rectangle (word wrap at the
// rectangle's width when on, "\n" always breaks). Texts from outside (a typed question, a chat
// answer) are shown literally: no markup. Layout values are computed on demand, so they are
// right at once after a change.
class Text : public Graphic, public ILayoutElement {
    RINGLET_TYPE(Text, Graphic)
public:
    const std::string& text() const { return _text; }
    void text(const std::string& value) { _text = value; }
    float fontSize() const { return _fontSize; }
    void fontSize(float value) { _fontSize = value > 0 ? value : _fontSize; }
    TextAnchor alignment() const { return _alignment; }
    void alignment(TextAnchor value) { _alignment = value; }
    bool enableWordWrapping() const { return _wordWrap; }
    void enableWordWrapping(bool value) { _wordWrap = value; }

    // The layout in the current rectangle.
    const TextLayoutResult& layout() const;
    // Lays the text out now (kept for callers that ask for it before reading the layout).
    void ForceMeshUpdate() const { (void)layout(); }
    int lineCount() const { return layout().lineCount(); }
    int characterCount() const { return layout().characterCount; }
    // The laid-out block in the rectangle's local space.
    Rect textBounds() const { return layout().bounds; }

    // Width without wrapping; height at the rectangle's current width.
    float preferredWidth() const override;
    float preferredHeight() const override;
    float GetPreferredHeight(float width) const;

private:
    TextLayout::Settings LayoutSettings() const;

    std::string _text;
    float _fontSize = 36;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _wordWrap = true;

    struct Cache {
        bool valid = false;
        std::string text;
        float fontSize = 0;
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool wrap = false;
        Rect area;
        int metricsVersion = 0;
        TextLayoutResult result;
    };
    mutable Cache _cache;
};

}  // namespace engine::ui
