#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Settings.h"
#include "engine/loop/Routine.h"
#include "engine/object/Ref.h"
#include "engine/sdk/MediationSdk.h"
#include "foundation/core/Static.h"
#include "foundation/scenes/LoadingScreenManager.h"
#include "services/ads/AdmobAOAManager.h"
#include "services/ads/AdsManager.h"
#include "services/remoteconfig/RemoteConfigControl.h"

namespace {

// The mediation network's app-open unit, a host setting; the placeholder stands in until the
// host names a real unit.
constexpr const char* kAppOpenUnitSetting = "ads/appOpenUnit";
constexpr const char* kAppOpenUnitPlaceholder = "ringlet-dev-mediation-open-unit";

std::string MediationAppOpenUnit() {
    return engine::Settings::GetString(kAppOpenUnitSetting, kAppOpenUnitPlaceholder);
}

// Remote switches read as off, and durations as 0, while there is no remote configuration.
bool RemoteSwitch(EnumRemoteVariable key) {
    RemoteConfigControl* remote = RemoteConfigControl::Instance();
    return remote && remote->GetBool(key);
}

double RemoteSeconds(EnumRemoteVariable key) {
    RemoteConfigControl* remote = RemoteConfigControl::Instance();
    return remote ? static_cast<double>(remote->GetLong(key)) : 0.0;
}

// How often, and how far apart, the return to the game looks for a ready app-open ad.
constexpr int kReadyChecks = 5;
constexpr double kSecondsBetweenChecks = 1.0;
constexpr float kLoadingSeconds = 6.0f;
constexpr float kLoadingDoneSeconds = 0.5f;

}  // namespace

bool AdsManager::IsCanShowAOA() {
    return RemoteSwitch(EnumRemoteVariable::open_ad_on_off) && !IsRemoveAds() && _isCanShowAOAWhenBackToGame;
}

void AdsManager::ShowAOA(bool isFirstTime) {
    // The very first run of the app shows no app-open ad at its start.
    if (isFirstTime && CountOpenGame() < 2) return;
    if (AdmobAOAManager* appOpen = AdmobAOAManager::I()) appOpen->ShowAd();
}

bool AdsManager::IsCanShowAOAInGame() {
    return RemoteSwitch(EnumRemoteVariable::open_ad_ingame_on_off) && !IsRemoveAds() && _isCanShowAOAWhenBackToGame;
}

bool AdsManager::IsEnoughCappingAOA() {
    double sinceClose = (engine::Clock::Get().UtcNow() - _timeCloseAOA).TotalSeconds();
    return sinceClose >= RemoteSeconds(EnumRemoteVariable::open_ad_capping_time);
}

void AdsManager::InitializeAppOpen() {
    engine::Ref<AdsManager> self(this);
    engine::MediationSdk::Current().AppOpen.OnAdHidden += [self](const std::string&, const engine::AdDetails&) {
        if (!self) return;
        engine::MediationSdk::Current().LoadAppOpenAd(MediationAppOpenUnit());
        self->SetTimeCloseAOA(engine::Clock::Get().UtcNow());
    };
}

void AdsManager::ShowAppOpen() {
    engine::IMediationSdk& mediation = engine::MediationSdk::Current();
    const std::string unit = MediationAppOpenUnit();
    if (mediation.IsAppOpenAdReady(unit))
        mediation.ShowAppOpenAd(unit, "");
    else
        mediation.LoadAppOpenAd(unit);
}

void AdsManager::OnAppPause(bool paused) {
    engine::DateTime now = engine::Clock::Get().UtcNow();
    if (paused) {
        _timeStartPause = now;
        return;
    }
    // The return that follows the app-open ad itself comes while the routine still runs.
    if (_isShowLoadingBackToGame) return;
    if (!Static::IsInGame) return;
    if (!IsCanShowAOAInGame()) return;
    if (!IsEnoughCappingAOA()) return;
    if ((now - _timeStartPause).TotalSeconds() < RemoteSeconds(EnumRemoteVariable::time_pause_to_show_AOA)) return;
    StartRoutine(IE_ShowLoadingBackToGame());
}

engine::Routine AdsManager::IE_ShowLoadingBackToGame() {
    _isShowLoadingBackToGame = true;
    if (LoadingScreenManager* loading = LoadingScreenManager::I()) loading->ShowLoading(kLoadingSeconds);
    co_await engine::WaitGameSeconds(0.5);

    for (int check = 0; check < kReadyChecks; ++check) {
        AdmobAOAManager* appOpen = AdmobAOAManager::I();
        if (appOpen && appOpen->IsReadyToShow()) {
            ShowAOA(false);
            break;
        }
        co_await engine::WaitGameSeconds(kSecondsBetweenChecks);
    }

    if (LoadingScreenManager* loading = LoadingScreenManager::I()) loading->ForceLoadingDone(kLoadingDoneSeconds);
    co_await engine::WaitGameSeconds(kLoadingDoneSeconds);
    if (LoadingScreenManager* loading = LoadingScreenManager::I()) loading->HideLoading();
    _isShowLoadingBackToGame = false;
}
