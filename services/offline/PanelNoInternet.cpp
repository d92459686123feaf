/*
 * Polls reachability once per Update and turns it into two transitions: offline with the remote
 * flag on runs Show, online again runs Hide. _isShow is the state between them, and Update tests
 * it first, so the hang-up, the pause, the ad restart and the resume happen once per outage and
 * not on each frame.
 */
#include "services/offline/PanelNoInternet.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/device/AndroidRuntime.h"
#include "engine/device/JavaClass.h"
#include "engine/device/JavaObject.h"
#include "engine/device/Reachability.h"
#include "foundation/core/QuizGate.h"
#include "foundation/persistence/GamePlayManager.h"
#include "foundation/ui/UIController.h"
#include "services/ads/AdsManager.h"
#include "services/remoteconfig/RemoteConfigControl.h"

RINGLET_DEFINE_TYPE(PanelNoInternet, "PanelNoInternet") {
    type.Field("_content", &PanelNoInternet::_content).Field("_btnOk", &PanelNoInternet::_btnOk);
    type.Method("OpenWifiSettings", &PanelNoInternet::OpenWifiSettings);
}

namespace {
using Click = engine::Delegate<void()>;

// With no manager the answer is None, which matches neither Playing nor Pause, so Show and Hide
// leave the quiz alone.
TypeStateGame StateGame() {
    GamePlayManager* game = GamePlayManager::I();
    return game ? game->StateGame() : TypeStateGame::None;
}
}  // namespace

void PanelNoInternet::OnCreate() {
    if (_btnOk) _btnOk->OnClick().AddListener(Click::Bind(this, &PanelNoInternet::OpenWifiSettings));
}

void PanelNoInternet::OnDestroy() {
    if (_btnOk) _btnOk->OnClick().RemoveListener(Click::Bind(this, &PanelNoInternet::OpenWifiSettings));
}

void PanelNoInternet::Update() {
    if (_isShow) {
        // While the panel is up the remote flag is not consulted, so turning it off during an
        // outage does not hide the panel.
        if (IsReachable()) Hide();
    } else if (!IsReachable() && IsOfflinePlayForbidden()) {
        Show();
    }
}

bool PanelNoInternet::IsReachable() { return engine::Reachability::Get() != engine::Connectivity::Offline; }

// Without remote configuration there is no rule against offline play.
bool PanelNoInternet::IsOfflinePlayForbidden() {
    RemoteConfigControl* remote = RemoteConfigControl::Instance();
    // True in this flag forbids offline play.
    return remote && remote->GetBool(EnumRemoteVariable::offline_play_on_off);
}

void PanelNoInternet::Show() {
    if (_content) _content->SetActive(true);
    _isShow = true;
    EndVideoCall();
    if (StateGame() == TypeStateGame::Playing) QuizGate::PauseGame(true);
}

void PanelNoInternet::Hide() {
    _isShow = false;
    if (_content) _content->SetActive(false);
    if (AdsManager* ads = AdsManager::Instance()) ads->TryToReInit();
    // The state is read afresh, not remembered from Show: a level that was resumed or lost during
    // the outage is no longer in Pause and is left as it is.
    if (StateGame() == TypeStateGame::Pause) QuizGate::PauseGame(false);
}

// The call ends as if the user had hung up, so it requests its interstitial and reports its
// button as a hang-up does.
void PanelNoInternet::EndVideoCall() {
    UIController* registry = UIController::I();
    PanelBase* call = registry ? registry->GetByKey(kVideoCallPanel) : nullptr;
    if (!call || !call->IsShow()) return;
    // The method is found by name in the type's registration, so this code needs no header of the
    // call screen; a renamed or unregistered method ends in the warning below.
    const engine::MethodInfo* hangUp = call->GetType().FindMethod(kHangUpMethod);
    if (!hangUp || !hangUp->call0) {
        engine::Log::Warning(std::string("PanelNoInternet: the video call has no ") + kHangUpMethod, call);
        return;
    }
    hangUp->call0(*call);
}

// Every handle is released when its scope ends, whether the call went through or threw.
void PanelNoInternet::OpenWifiSettings() {
    try {
        engine::JavaObject activity;
        {
            // The class is needed just to read its static field, so its handle goes before the
            // intent is built, while the activity lives on outside the block.
            engine::JavaClass player(engine::AndroidRuntime::kPlayerClass);
            activity = player.GetClassField<engine::JavaObject>("currentActivity");
        }
        engine::JavaObject intent("android.content.Intent", kWifiSettingsAction);
        activity.Call("startActivity", intent);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("PanelNoInternet: the Wi-Fi settings could not be opened: ") + e.what(), this);
    }
}
