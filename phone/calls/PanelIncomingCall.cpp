/*
 * Runs the ringing screen from Setup to one of its two buttons. Show starts the ringtone and the
 * vibration loop; both buttons go through Hide first, which silences the ringtone, and then open
 * the next screen. The loop isn't stopped directly but ends by itself once it finds the screen
 * hidden.
 */
#include "phone/calls/PanelIncomingCall.h"

#include "engine/device/Haptics.h"
#include "foundation/audio/SoundManager.h"
#include "foundation/core/AdsGate.h"
#include "foundation/persistence/DataManager.h"
#include "foundation/ui/UIController.h"
#include "phone/calls/CallScreenFeedback.h"
#include "phone/calls/PanelVideoCall.h"
#include "phone/chat/PanelChat.h"
#include "phone/contacts/PanelNotification.h"
#include "phone/devices/FlashlightController.h"

RINGLET_DEFINE_TYPE(PanelIncomingCall, "PanelIncomingCall") {
    type.Field("_imgBG", &PanelIncomingCall::_imgBG)
        .Field("m_AvatarImage", &PanelIncomingCall::m_AvatarImage)
        .Field("m_NameText", &PanelIncomingCall::m_NameText)
        .Field("m_RingSFXConfig", &PanelIncomingCall::m_RingSFXConfig);
    type.Method("CallVideoOnClick", &PanelIncomingCall::CallVideoOnClick)
        .Method("CallOffOnClick", &PanelIncomingCall::CallOffOnClick);
}

void PanelIncomingCall::Setup(CharacterInfoSO* characterInfoSO) {
    _characterInfoSO = characterInfoSO;
    if (!characterInfoSO) return;
    if (m_AvatarImage) m_AvatarImage->SetSprite(characterInfoSO->SprAvatar());
    if (_imgBG) _imgBG->SetSprite(characterInfoSO->SprBG());
    if (m_NameText) m_NameText->SetText(characterInfoSO->Name());
}

void PanelIncomingCall::Show(Callback callBack) {
    PanelBase::Show(std::move(callBack));
    if (auto* bottom = AdsGate::BottomZone()) bottom->ShowBanner();
    if (auto* registry = UIController::I()) registry->SetPrePanel();
    HideNotificationBoard();
    // A ring over a ring: the first ringtone would loop on with nobody left to stop it.
    StopRingtone();
    // The key is the only handle on the looping sound, so it is kept for StopRingtone.
    if (auto* sounds = SoundManager::I()) m_Audio = sounds->PlaySFX(TypeSound::SFX_Ring, m_RingSFXConfig.Get());
    StartRoutine(IE_Notification());
}

void PanelIncomingCall::Hide(Callback callBack) {
    PanelBase::Hide(std::move(callBack));
    StopRingtone();
}

void PanelIncomingCall::HideNotificationBoard() {
    if (auto* registry = UIController::I())
        if (auto* notifications = registry->Get<PanelNotification>()) notifications->HideNotif();
}

void PanelIncomingCall::StopRingtone() {
    // Makes repeated calls harmless: Show calls this before the first ring, when there is nothing
    // to stop.
    if (m_Audio == AudioCueKey::Invalid) return;
    if (auto* sounds = SoundManager::I()) sounds->StopSFX(m_Audio);
    m_Audio = AudioCueKey::Invalid;
}

engine::Routine PanelIncomingCall::IE_Notification() {
    // Lets a frame pass before the first look at IsShow, as the routine is started from inside
    // Show.
    co_await engine::NextFrame();
    while (IsShow()) {
        DataManager* data = DataManager::I();
        // The switch is read on every round, so a change made during the ringing takes effect at
        // the next vibration.
        if (data && data->SaveData().IsHaptic) engine::Haptics::PlayConstant(1, 1, kVibrationSeconds);
        if (auto* flash = FlashlightController::I()) flash->ShowFlashLightMsg();
        // Rounds fall at about 0, 2.5 and 5 s, so 5.4 s of ringing gives three. After a hide the
        // loop wakes once more, up to 2.5 s later, and ends without vibrating.
        co_await engine::WaitGameSeconds(kRingSeconds);
    }
}

void PanelIncomingCall::CallVideoOnClick() {
    CallScreenFeedback::Click();
    // Ends the ringtone before the call screen opens, so it doesn't sound over the video.
    Hide();
    if (auto* registry = UIController::I()) {
        // The call needs its character before it is shown.
        if (auto* call = registry->Get<PanelVideoCall>()) call->Init(_characterInfoSO.Get());
        registry->Show<PanelVideoCall>();
    }
    CallScreenFeedback::LogEvent("PanelIncomingCall_On");
    CallScreenFeedback::LogButton("PanelIncomingCall_On");
}

void PanelIncomingCall::CallOffOnClick() {
    CallScreenFeedback::Click();
    Hide();
    if (auto* registry = UIController::I()) {
        auto* chat = registry->Get<PanelChat>();
        // The open chat is switched to the caller, even if it was with someone else: with orla's
        // chat open, declining tamsin shows the chat with tamsin.
        if (chat && chat->IsPreShow()) {
            chat->Init(_characterInfoSO.Get(), nullptr);
            registry->Show<PanelChat>();
        } else {
            registry->ShowPrePanel();
        }
    }
    CallScreenFeedback::LogEvent("PanelIncomingCall_Off");
    CallScreenFeedback::LogButton("PanelIncomingCall_Off");
    // Comes last, after the next screen is up and both reports are sent. Accepting asks for no ad.
    CallScreenFeedback::ShowInterstitial("PanelIncomingCall_CallOff");
}
