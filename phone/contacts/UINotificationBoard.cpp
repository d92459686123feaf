/*
 * Fills, times and dismisses the banner, whose slide-out waits in a routine. Showing, hiding and
 * tapping each stop that routine first, so no more than one is pending and none outlives a
 * dismissal. Setup only fills in the content and moves nothing, so it goes before Show; the sender
 * it stores is the one a tap opens.
 */
#include "phone/contacts/UINotificationBoard.h"

#include "foundation/ui/UIController.h"
#include "phone/calls/CallScreenFeedback.h"
#include "phone/chat/PanelChat.h"
#include "phone/menu/PanelSetting.h"

RINGLET_DEFINE_TYPE(UINotificationBoard, "UINotificationBoard") {
    type.Field("_uiMove", &UINotificationBoard::_uiMove)
        .Field("_imgAvatar", &UINotificationBoard::_imgAvatar)
        .Field("_tmpMsg", &UINotificationBoard::_tmpMsg);
    type.Method("Show", &UINotificationBoard::Show)
        .Method("Hide", &UINotificationBoard::Hide)
        .Method("HideImmediate", &UINotificationBoard::HideImmediate)
        .Method("Select_OnClick", &UINotificationBoard::Select_OnClick);
}

namespace {
constexpr const char* kSelectName = "UINotificationBoard_Select";
}  // namespace

void UINotificationBoard::Setup(CharacterInfoSO* characterInfoSO, const std::string& msg) {
    _characterInfoSO = characterInfoSO;
    if (_imgAvatar) _imgAvatar->SetSprite(characterInfoSO ? characterInfoSO->SprAvatar() : nullptr);
    if (_tmpMsg) _tmpMsg->SetText(msg);
}

const std::string& UINotificationBoard::Message() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string kNone;
    return _tmpMsg ? _tmpMsg->GetText() : kNone;
}

void UINotificationBoard::Show() {
    // A second message 2 s after the first cancels the slide-out due at 3.5 s; the new one falls
    // due at 5.5 s.
    StopAllRoutines();
    if (_uiMove) _uiMove->Show();
    StartRoutine(IE_HideLater());
}

engine::Routine UINotificationBoard::IE_HideLater() {
    co_await engine::WaitGameSeconds(kShowSeconds);
    if (_uiMove) _uiMove->Hide();
}

void UINotificationBoard::Hide() {
    StopAllRoutines();
    if (_uiMove) _uiMove->Hide(0);
}

void UINotificationBoard::HideImmediate() {
    StopAllRoutines();
    if (_uiMove) _uiMove->HideImmediate();
}

void UINotificationBoard::Select_OnClick() {
    UIController* registry = UIController::I();
    if (registry) {
        PanelSetting* settings = registry->Get<PanelSetting>();
        // Closed before SetPrePanel below, so that the screen under the settings is the one
        // remembered.
        if (settings && settings->IsShow()) registry->Hide<PanelSetting>();
    }
    StopAllRoutines();
    if (_uiMove) _uiMove->Hide();
    CallScreenFeedback::Click();
    if (registry) {
        registry->SetPrePanel();
        // Without a sender no chat opens, yet the click, the interstitial and the log entry still
        // follow.
        if (CharacterInfoSO* sender = _characterInfoSO.Get()) {
            if (auto* chat = registry->Get<PanelChat>()) chat->Init(sender, nullptr);
            registry->Show<PanelChat>();
        }
    }
    CallScreenFeedback::ShowInterstitial(kSelectName);
    CallScreenFeedback::LogButton(kSelectName);
}
