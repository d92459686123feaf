/*
 * Fills a suggestion chip with its question, fits the chip's height to the text and handles the
 * tap. Init keeps the caller's callback and ties the button to OnTap, which logs the tap, passes
 * the question on and then takes the chip off the screen.
 */
#include "phone/chat/SuggestionUI.h"

#include "engine/object/SceneObject.h"
#include "foundation/ui/UIController.h"
#include "phone/chat/PanelChat.h"
#include "services/analytics/AnalyticsManager.h"

RINGLET_DEFINE_TYPE(SuggestionUI, "SuggestionUI") {
    type.Field("_bounds", &SuggestionUI::_bounds)
        .Field("_tmpContent", &SuggestionUI::_tmpContent)
        .Field("_sizeFitter", &SuggestionUI::_sizeFitter)
        .Field("_button", &SuggestionUI::_button);
}

void SuggestionUI::Init(const std::string& msg, Callback callback) {
    _callback = std::move(callback);
    _tmpContent->SetText(msg);
    _tmpContent->ForceMeshUpdate();
    if (_sizeFitter) _sizeFitter->SetLayoutVertical();
    // Init can run again on the same chip; a listener left from before would handle one tap twice.
    _button->OnClick().RemoveAllListeners();
    _button->OnClick().AddListener([this] { OnTap(); });
    auto* text = dynamic_cast<engine::AnchoredTransform*>(_tmpContent->GetTransform());
    // Uses the text height settled by the steps above: 60 gives a chip of 875 by 85.
    _bounds->SetSize({kWidth, text->GetRect().height + kPadding});
}

int SuggestionUI::GetCountChildActiveInParent() const {
    engine::Transform* parent = GetTransform()->Parent();
    if (!parent) return Owner()->IsActiveSelf() ? 1 : 0;
    int count = 0;
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (parent->GetChild(i)->Owner()->IsActiveSelf()) ++count;
    return count;
}

void SuggestionUI::OnTap() {
    if (auto* analytics = AnalyticsManager::Instance()) analytics->LogEvent("ButtonClick", "ButtonName", "SuggestionUI_Select");
    if (_callback) _callback(GetText());
    // Counted while this chip is still active, so 1 means it is the last one; it must be switched
    // off only afterwards.
    if (GetCountChildActiveInParent() == 1) {
        if (auto* registry = UIController::I())
            if (auto* chat = registry->Get<PanelChat>())
                if (auto* more = chat->BtnMoreSgt()) more->Owner()->SetActive(true);
    }
    Owner()->SetActive(false);
}
