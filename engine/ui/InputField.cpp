/*
 * Keeps one UTF-8 string and sends typed, deleted and code-set text through Set, which cleans it,
 * drops changes that leave it equal, refreshes the label and placeholder, and then raises the
 * change event if asked. Key input passes the TakesKeys gate first. Focus begins in
 * ActivateInputField, and submit, deselection and disabling all end it through
 * DeactivateInputField, so one edit raises one end-edit event.
 */
#include "engine/ui/InputField.h"

#include "engine/object/SceneObject.h"
#include "engine/ui/PointerDispatcher.h"

namespace engine::ui {

RINGLET_DEFINE_TYPE(InputField, "engine.ui.InputField") {
    type.Field("text", &InputField::_text);
    type.Field("characterLimit", &InputField::_characterLimit);
    type.Field("lineMode", &InputField::_lineType);
    type.Field("readOnly", &InputField::_readOnly);
    type.Field("textComponent", &InputField::_textComponent);
    type.Field("placeholder", &InputField::_placeholder);
    type.Field("onValueChanged", &InputField::_onValueChanged);
    type.Field("onSubmit", &InputField::_onSubmit);
    type.Field("onEndEdit", &InputField::_onEndEdit);
}

namespace {
// Byte length of the first `count` code points of a UTF-8 text.
std::size_t PrefixBytes(const std::string& s, int count) {
    std::size_t i = 0;
    // Each round takes a lead byte and then its continuation bytes (10xxxxxx), so a cut never
    // splits a code point: for "éa" and a count of 1 the result is 2. A count past the end gives
    // the whole size.
    for (int n = 0; i < s.size() && n < count; ++n) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}
int CodePoints(const std::string& s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = limit < 0 ? 0 : limit;
    // Cleaning the current text again cuts it to the new limit at once. Passing _text itself works
    // because Sanitize builds a separate string before _text is assigned.
    Set(_text, true);
}

void InputField::SetTextComponent(Text* t) {
    _textComponent = t;
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* g) {
    _placeholder = g;
    UpdateLabel();
}

std::string InputField::Sanitize(const std::string& value) const {
    std::string out;
    out.reserve(value.size());
    for (char c : value) {
        if (c == '\r') continue;
        if (c == '\n' && _lineType != LineMode::MultiLineNewline) continue;
        out.push_back(c);
    }
    // The cut comes after the line breaks are dropped, so they use up none of the limit. A limit
    // of 0 means unlimited.
    if (_characterLimit > 0 && CodePoints(out) > _characterLimit) out.resize(PrefixBytes(out, _characterLimit));
    return out;
}

void InputField::Set(const std::string& value, bool notify) {
    std::string next = Sanitize(value);
    // The comparison uses the cleaned text: with a limit of 3, setting "abcdef" over "abc" changes
    // nothing and raises no event.
    if (next == _text) return;
    _text = std::move(next);
    UpdateLabel();
    if (notify) _onValueChanged.Invoke(_text);
}

void InputField::UpdateLabel() {
    if (Text* t = _textComponent.Get()) t->SetText(_text);
    if (Graphic* p = _placeholder.Get()) p->SetEnabled(_text.empty());
}

bool InputField::TakesKeys() const { return _focused && !_readOnly && IsActive() && IsInteractable(); }

void InputField::ActivateInputField() {
    if (!IsActive() || !IsInteractable()) return;
    _focused = true;
    if (PointerDispatcher::Selected() != Owner()) PointerDispatcher::SetSelected(Owner());
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    // Cleared before the event, so a listener that deselects or disables the field finds the edit
    // already over and causes no second event.
    _focused = false;
    _onEndEdit.Invoke(_text);
}

bool InputField::SendText(const std::string& typed) {
    if (!TakesKeys()) return false;
    // One change per character, as a keyboard delivers them.
    for (std::size_t i = 0; i < typed.size();) {
        std::size_t len = PrefixBytes(typed.substr(i), 1);
        std::string ch = typed.substr(i, len);
        i += len;
        // Characters before the limit stay and the rest are dropped, yet the call still returns
        // true because the field did take the keys.
        if (_characterLimit > 0 && CodePoints(_text) >= _characterLimit) break;
        Set(_text + ch, true);
    }
    return true;
}

bool InputField::SendBackspace() {
    if (!TakesKeys()) return false;
    if (_text.empty()) return true;
    // "aé" has two code points in three bytes, so the cut falls at byte 1 and both bytes of "é"
    // go.
    std::size_t cut = PrefixBytes(_text, CodePoints(_text) - 1);
    Set(_text.substr(0, cut), true);
    return true;
}

bool InputField::SendSubmit() {
    if (!TakesKeys()) return false;
    if (_lineType == LineMode::MultiLineNewline) {
        if (_characterLimit == 0 || CodePoints(_text) < _characterLimit) Set(_text + "\n", true);
        return true;
    }
    // Submit listeners run while the field is still focused. If one changes the text, the end-edit
    // event that follows carries the changed text.
    _onSubmit.Invoke(_text);
    DeactivateInputField();
    return true;
}

void InputField::OnClicked(PointerEvent&) { ActivateInputField(); }

void InputField::OnDeselected(UiEvent& eventData) {
    DeactivateInputField();
    Widget::OnDeselected(eventData);
}

void InputField::OnEnable() {
    Widget::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Widget::OnDisable();
}

}  // namespace engine::ui
