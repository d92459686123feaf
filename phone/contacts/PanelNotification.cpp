/*
 * Invents incoming messages and calls at random times. A routine begun in Start waits, checks that
 * none of the panels in _panelNotShowNotis is open, and then calls ComingCall or ComingMessage. A
 * message goes to the notice board, the saved chats and the inbox; a call goes to the ringing
 * screen through the registry. When a panel opens, ShowPanelCallback applies the same check to
 * take a visible notice away.
 */
#include "phone/contacts/PanelNotification.h"

#include <algorithm>

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Haptics.h"
#include "foundation/audio/HapticManager.h"
#include "foundation/audio/SoundManager.h"
#include "foundation/persistence/DataManager.h"
#include "foundation/ui/UIController.h"
#include "phone/calls/PanelIncomingCall.h"
#include "phone/characters/CharacterConfig.h"
#include "phone/contacts/PanelMessageContact.h"
#include "phone/devices/FlashlightController.h"
#include "services/rating/RateManager.h"

RINGLET_DEFINE_TYPE(PanelNotification, "PanelNotification") {
    type.Field("_msgs", &PanelNotification::_msgs)
        .Field("_panelNotShowNotis", &PanelNotification::_panelNotShowNotis)
        .Field("_timeInterval", &PanelNotification::_timeInterval)
        .Field("_uiNotiBoard", &PanelNotification::_uiNotiBoard);
    type.Method("ComingMessage", &PanelNotification::ComingMessage)
        .Method("ComingCall", &PanelNotification::ComingCall)
        .Method("HideNotif", &PanelNotification::HideNotif)
        .Method("CheckIsCanShowNoti", &PanelNotification::CheckIsCanShowNoti);
}

namespace {
// One event in this many is a call; the others are messages.
constexpr int kEventKinds = 5;
}  // namespace

void PanelNotification::Start() {
    StartRoutine(IE_Notification());
    PanelBase::OnEventShow += engine::Delegate<void()>::Bind(this, &PanelNotification::ShowPanelCallback);
}

// Takes back the subscription made in Start; left in place, it would keep a pointer to a destroyed
// object.
void PanelNotification::OnDestroy() {
    PanelBase::OnEventShow -= engine::Delegate<void()>::Bind(this, &PanelNotification::ShowPanelCallback);
}

// A negative bound counts as zero, so an interval of -2 to 5 waits between 0 and 5 seconds.
float PanelNotification::ShortestWait() const { return std::max(0.0f, _timeInterval.x); }
float PanelNotification::LongestWait() const { return std::max(0.0f, _timeInterval.y); }

engine::Routine PanelNotification::IE_Notification() {
    while (true) {
        KX::Rate::RateManager* rate = KX::Rate::RateManager::I();
        if (rate && rate->IsShow()) co_await engine::NextFrame();
        co_await engine::WaitGameSeconds(engine::Random::Range(ShortestWait(), LongestWait()));
        // A blocked event is dropped, not kept for later: the next round draws a new wait.
        if (!IsCanShowNoti()) continue;
        // The upper bound is not drawn, so the values are 0 to 4 and a call has one chance in
        // five.
        if (engine::Random::Range(0, kEventKinds) == 0)
            ComingCall();
        else
            ComingMessage();
    }
}

// Empty references are passed over, and with no panels listed the answer is yes.
bool PanelNotification::IsCanShowNoti() const {
    return std::none_of(_panelNotShowNotis.begin(), _panelNotShowNotis.end(),
                        [](const engine::Ref<PanelBase>& panel) { return panel && panel->IsShow(); });
}

void PanelNotification::ComingMessage() {
    if (_msgs.empty()) {
        engine::Log::Warning("PanelNotification: there are no fake messages to send", this);
        return;
    }
    CharacterConfig* characters = CharacterConfig::I();
    CharacterInfoSO* sender = characters ? characters->GetRandomChat() : nullptr;
    if (!sender) {
        engine::Log::Warning("PanelNotification: there is no character to send a fake message", this);
        return;
    }
    // Nothing is played, stored or shown before this point, so a failed check above leaves no
    // trace but its warning.
    if (auto* haptics = HapticManager::I()) haptics->PlayHaptic(engine::HapticPreset::LightImpact);
    if (auto* sounds = SoundManager::I()) sounds->PlaySFX(TypeSound::SFX_ReceiveMessage);
    if (auto* flash = FlashlightController::I()) flash->ShowFlashLightMsg();
    const std::string& text = _msgs[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_msgs.size())))];
    if (_uiNotiBoard) _uiNotiBoard->Setup(sender, text);
    // Saved before the inbox is rebuilt below, because SetupUI reads the last stored line and the
    // last chat time; the sender's row then shows this text and moves up.
    if (DataManager* data = DataManager::I()) data->SaveChat(sender->Id(), text, false);
    if (_uiNotiBoard) _uiNotiBoard->Show();
    if (UIController* registry = UIController::I())
        if (auto* threads = registry->Get<PanelMessageContact>()) threads->SetupUI();
}

void PanelNotification::ComingCall() {
    CharacterConfig* characters = CharacterConfig::I();
    CharacterInfoSO* caller = characters ? characters->GetRandomCall() : nullptr;
    if (!caller) {
        engine::Log::Warning("PanelNotification: there is no character to ring", this);
        return;
    }
    UIController* registry = UIController::I();
    if (!registry) return;
    // The ringing screen remembers the screen under it only after the registry has hidden it;
    // remember it first, so that declining goes back there.
    registry->SetPrePanel();
    // The ringing screen gets its caller before it is shown, so it does not open with an earlier
    // one.
    if (auto* ringing = registry->Get<PanelIncomingCall>()) ringing->Setup(caller);
    registry->Show<PanelIncomingCall>();
}

void PanelNotification::ShowPanelCallback() {
    // Leaves the notice alone unless one of the listed panels is now showing.
    if (!IsCanShowNoti() && _uiNotiBoard) _uiNotiBoard->HideImmediate();
}

void PanelNotification::HideNotif() {
    if (_uiNotiBoard) _uiNotiBoard->Hide();
}

// Logs the current answer and changes nothing.
void PanelNotification::CheckIsCanShowNoti() { engine::Log::Info(IsCanShowNoti() ? "True" : "False", this); }
