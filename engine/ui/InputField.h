#pragma once
#include <string>

#include "engine/ui/DesignerEvent.h"
#include "engine/ui/Widget.h"
#include "engine/ui/Text.h"

namespace engine::ui {

enum class LineMode { SingleLine, MultiLineSubmit, MultiLineNewline };

// A text field. A tap focuses it; typed text goes in at the end while it is focused; the enter
// key submits it (or breaks the line in a multi-line field that takes newlines), which also ends
// the edit. Every change of the text, typed or set by code, raises the value-changed event.
class InputField : public Widget, public IClickReceiver {
    RINGLET_TYPE(InputField, Widget)
public:
    const std::string& GetText() const { return _text; }
    void SetText(const std::string& value) { Set(value, true); }
    void SetTextSilently(const std::string& value) { Set(value, false); }
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    LineMode GetLineMode() const { return _lineType; }
    void SetLineMode(LineMode t) { _lineType = t; }
    bool ReadOnly() const { return _readOnly; }
    void SetReadOnly(bool v) { _readOnly = v; }
    Text* TextComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Text* t);
    Graphic* Placeholder() const { return _placeholder.Get(); }
    void SetPlaceholder(Graphic* g);

    DesignerEvent<std::string>& OnValueChanged() { return _onValueChanged; }
    DesignerEvent<std::string>& OnSubmit() { return _onSubmit; }
    DesignerEvent<std::string>& OnEndEdit() { return _onEndEdit; }

    bool IsFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();

    // Keyboard input while focused; false when the field takes none (not focused, read-only,
    // not interactable).
    bool SendText(const std::string& typed);
    bool SendBackspace();
    bool SendSubmit();

    void OnClicked(PointerEvent& eventData) override;
    void OnDeselected(UiEvent& eventData) override;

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
    LineMode _lineType = LineMode::SingleLine;
    bool _readOnly = false;
    Ref<Text> _textComponent;
    Ref<Graphic> _placeholder;
    DesignerEvent<std::string> _onValueChanged;
    DesignerEvent<std::string> _onSubmit;
    DesignerEvent<std::string> _onEndEdit;
    bool _focused = false;
};

}  // namespace engine::ui
