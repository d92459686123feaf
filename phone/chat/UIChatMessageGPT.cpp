/*
 * Fills a speech bubble, sizes it and copies its text on request; Init lays the text out first,
 * because the line count and bounds it sizes by come from that layout.
 */
#include "phone/chat/UIChatMessageGPT.h"

#include <algorithm>

#include "engine/device/Clipboard.h"
#include "engine/object/SceneObject.h"

RINGLET_DEFINE_TYPE(UIChatMessageGPT, "UIChatMessageGPT") {
    type.Field("_messageBounds", &UIChatMessageGPT::_messageBounds).Field("_tmpContent", &UIChatMessageGPT::_tmpContent);
    type.Method("CoppyToClipbroad_OnClick", &UIChatMessageGPT::CoppyToClipbroad_OnClick);
}

void UIChatMessageGPT::Init(const std::string& msg) {
    _tmpContent->SetText(msg);
    _tmpContent->ForceMeshUpdate();
    // Starts from the present width, so a bubble that has shrunk does not widen again on a second
    // Init.
    float width = _messageBounds->GetRect().width;
    const int lines = _tmpContent->LineCount();
    if (lines == 1) {
        const float candidate = _tmpContent->TextBounds().width +
                                kWidthPerCharacter * static_cast<float>(_tmpContent->CharacterCount());
        // "Hey!" with 80 units of text gives 80 + 5 * 4 = 100; a candidate of 850 leaves a 760
        // wide bubble as it is.
        width = std::min(width, candidate);
    }
    _messageBounds->SetSize({width, kBaseHeight + kHeightPerLine * static_cast<float>(lines)});
}

bool UIChatMessageGPT::IsNoMessage() const { return _tmpContent->GetText().empty(); }

int UIChatMessageGPT::GetNumLine() const { return _tmpContent->LineCount(); }

void UIChatMessageGPT::Hide() { Owner()->SetActive(false); }

void UIChatMessageGPT::CoppyToClipbroad_OnClick() { engine::Clipboard::SetText(_tmpContent->GetText()); }
