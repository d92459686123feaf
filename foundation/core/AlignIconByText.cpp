/*
 * SetText writes the string and places the icon by character count, not by drawn width; Test
 * repeats that for the text already shown. With no text set, SetText still moves the icon.
 */
#include "foundation/core/AlignIconByText.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"

RINGLET_DEFINE_TYPE(AlignIconByText, "AlignIconByText") {
    type.Field("_tmp", &AlignIconByText::_tmp)
        .Field("_icon", &AlignIconByText::_icon)
        .Field("_offsetStart", &AlignIconByText::_offsetStart)
        .Field("_spaceOneText", &AlignIconByText::_spaceOneText)
        .Method("Test", &AlignIconByText::Test);
}

void AlignIconByText::SetText(const std::string& str) {
    if (_tmp) {
        _tmp->SetText(str);
    } else {
        engine::Log::Warning("AlignIconByText: there is no text to write into", this);
    }
    if (!_icon) return;
    // Only x is replaced. With a start of 10 and a spacing of 2.5, "1200" gives 10 + 4 * 2.5 = 20.
    engine::Vector3 local = _icon->LocalPosition();
    // Characters, not bytes: a letter outside ASCII takes one place like any other.
    local.x = _offsetStart + _spaceOneText * static_cast<float>(engine::Text::Utf8Length(str));
    _icon->SetLocalPosition(local);
}

void AlignIconByText::Test() {
    if (!_tmp) {
        engine::Log::Warning("AlignIconByText: there is no text to line the icon up with", this);
        return;
    }
    SetText(_tmp->GetText());
}
