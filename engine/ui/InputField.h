#pragma once
#include <string>

#include "engine/ui/DesignerEvent.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine::ui {

enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

// A text field. A tap focuses it; typed text goes in at the end while it is focused; the enter
// key submits it (or breaks the line in a multi-line field that takes newlines), which also ends
// the edit. Every change of the text, typed or set by code, raises the value-changed event.
class InputField : public Selectable, public IPointerClickHandler {
    RINGLET_TYPE(InputField, Selectable)
public:
    const std::string& text() const { return _text; }
    void text(const std::string& value) { Set(value, true); }
    void SetTextWithoutNotify(const std::string& value) { Set(value, false); }
    int characterLimit() const { return _characterLimit; }
    void characterLimit(int limit);
    LineType lineType() const { return _lineType; }
    void lineType(LineType t) { _lineType = t; }
    bool readOnly() const { return _readOnly; }
    void readOnly(bool v) { _readOnly = v; }
    Text* textComponent() const { return _textComponent.Get(); }
    void textComponent(Text* t);
    Graphic* placeholder() const { return _placeholder.Get(); }
    void placeholder(Graphic* g);

    DesignerEvent<std::string>& onValueChanged() { return _onValueChanged; }
    DesignerEvent<std::string>& onSubmit() { return _onSubmit; }
    DesignerEvent<std::string>& onEndEdit() { return _onEndEdit; }

    bool isFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();

    // Keyboard input while focused; false when the field takes none (not focused, read-only,
    // not interactable).
    bool SendText(const std::string& typed);
    bool SendBackspace();
    bool SendSubmit();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool TakesKeys() const;
    std::string Sanitize(const std::string& value) const;
    void Set(const std::string& value, bool notify);
    void UpdateLabel();

    std::string _text;
    int _characterLimit = 0;
    LineType _lineType = LineType::SingleLine;
    bool _readOnly = false;
    Ref<Text> _textComponent;
    Ref<Graphic> _placeholder;
    DesignerEvent<std::string> _onValueChanged;
    DesignerEvent<std::string> _onSubmit;
    DesignerEvent<std::string> _onEndEdit;
    bool _focused = false;
};

}  // namespace engine::ui
