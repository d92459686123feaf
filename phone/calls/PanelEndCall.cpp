/*
 * Fills the call-ended screen and routes its back button. Init stores the character that
 * Hide_OnClick later passes to the chat, so it has to run before the button is pressed.
 */
#include "phone/calls/PanelEndCall.h"

#include "foundation/ui/UIController.h"
#include "phone/calls/CallScreenFeedback.h"
#include "phone/chat/PanelChat.h"
#include "services/rating/RateManager.h"

RINGLET_DEFINE_TYPE(PanelEndCall, "PanelEndCall") {
    type.Field("m_AvatarBG", &PanelEndCall::m_AvatarBG)
        .Field("m_AvatarImage", &PanelEndCall::m_AvatarImage)
        .Field("m_NameText", &PanelEndCall::m_NameText);
    type.Method("Hide_OnClick", &PanelEndCall::Hide_OnClick);
}

void PanelEndCall::Init(CharacterInfoSO* characterInfoSO) {
    _characterInfoSO = characterInfoSO;
    // A null character is stored, but the portrait and name already on the screen stay.
    if (!characterInfoSO) return;
    if (m_AvatarBG) m_AvatarBG->SetSprite(characterInfoSO->SprBG());
    if (m_AvatarImage) m_AvatarImage->SetSprite(characterInfoSO->SprAvatar());
    if (m_NameText) m_NameText->SetText(characterInfoSO->Name());
}

void PanelEndCall::Show(Callback callBack) {
    if (auto* rate = KX::Rate::RateManager::I()) rate->CheckShowRate();
    PanelBase::Show(std::move(callBack));
}

void PanelEndCall::Hide_OnClick() {
    if (auto* registry = UIController::I()) {
        auto* chat = registry->Get<PanelChat>();
        if (chat && chat->IsPreShow()) {
            // The chat gets its character before it is shown.
            chat->Init(_characterInfoSO.Get(), nullptr);
            registry->Show<PanelChat>();
        } else {
            registry->ShowPrePanel();
        }
    }
    PanelBase::Hide();
    // Passes no callback: the next screen has already been chosen, so navigation doesn't wait for
    // the ad.
    CallScreenFeedback::ShowInterstitial("PanelEndCall_Back");
    CallScreenFeedback::LogButton("PanelEndCall_Hide");
}
