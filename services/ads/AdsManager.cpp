/*
 * Starts the mediation network, keeps the stored start count and remove-ads flag, and runs
 * mediation interstitials from load to close. Init leads to OnMediationInitialized, which
 * subscribes the events and makes the first load; afterwards a failed load, an ended show or a
 * request that found no ad leads to the next one. ShowInterstitial parks the caller's callback in
 * _callBackInters, which also marks an ad as open, and EndInterstitial takes it out again.
 * _timeCloseAds feeds the capping rule, and _isCanShowAOAWhenBackToGame is lowered while the ad is
 * open.
 */
#include "services/ads/AdsManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/loop/Routine.h"
#include "engine/device/Reachability.h"
#include "engine/object/Ref.h"
#include "engine/sdk/AttributionSdk.h"
#include "engine/sdk/MediationSdk.h"
#include "engine/store/SaveStore.h"
#include "foundation/core/ToastMessage.h"
#include "services/ads/AdLoadRetry.h"
#include "services/ads/AdUnitIds.h"
#include "services/ads/AdmobManager.h"
#include "services/ads/AdsAnalyticsStep.h"
#include "services/ads/InterstitialRules.h"
#include "services/attribution/AppsFlyerManager.h"
#include "services/rating/RateManager.h"

RINGLET_DEFINE_TYPE(AdsManager, "AdsManager") {
    type.Field("_typeAds", &AdsManager::_typeAds);
    type.Field("_isShowBannerOnLoad", &AdsManager::_isShowBannerOnLoad);
    type.Field("_defaultBannerPosition", &AdsManager::_defaultBannerPosition);
    type.Field("_defaultMRECPosition", &AdsManager::_defaultMRECPosition);
    type.Field("_isUseAdmobIntersBackFill", &AdsManager::_isUseAdmobIntersBackFill);
    type.Field("_isUseAdmobRewardBackFill", &AdsManager::_isUseAdmobRewardBackFill);
    // CallAfter names LoadInterstitial by this text, so the string here and those in the calls
    // must stay equal.
    type.Method("LoadInterstitial", &AdsManager::LoadInterstitial);
    type.Method("LoadRewardedAd", &AdsManager::LoadRewardedAd);
    type.Method("LoadBanner", &AdsManager::LoadBanner);
    type.Method("LoadMREC", &AdsManager::LoadMREC);
}

namespace {

constexpr const char* kCountOpenGame = "CountOpenGame";
constexpr const char* kIsRemoveAds = "IsRemoveAds";
// Lies far before the app's start: at second 5, the time elapsed since this "close" is already
// 1004 seconds.
constexpr float kNeverClosed = -999;

engine::Ref<AdsManager>& Registered() {
    // A function-local static is built on first use, so it is ready whichever static initialiser
    // or call reaches it first.
    static engine::Ref<AdsManager> instance;
    return instance;
}
[[maybe_unused]] const bool kInstanceReset = (engine::StaticReset::Register([] { Registered() = nullptr; }), true);

engine::IMediationSdk& Mediation() { return engine::MediationSdk::Current(); }

void RunIfGiven(const std::function<void()>& callback) {
    if (callback) callback();
}

}  // namespace

AdsManager* AdsManager::Instance() { return Registered().Get(); }

void AdsManager::OnCreate() {
    Registered() = this;
    engine::IMediationSdk& mediation = Mediation();
    // Subscribed here, ahead of the InitializeSdk call in Init, so that the ready event is not
    // missed.
    mediation.OnSdkInitialized +=
        engine::Delegate<void(const engine::MediationSdkConfiguration&)>::Bind(this, &AdsManager::OnMediationInitialized);
    mediation.SetUserId(engine::AttributionSdk::Current().GetDeviceId());
}

void AdsManager::Start() {
    _timeCloseAds = kNeverClosed;
    // The first start loads the default 0 and stores 1.
    SetCountOpenGame(CountOpenGame() + 1);
    _isCanShowAOAWhenBackToGame = true;
    // Installed last, so a reader of CountOpenGame through the gate gets a count that includes
    // this start.
    AdsGate::Install(this);
}

void AdsManager::OnDestroy() {
    AdsGate::Uninstall(this);
    // A manager that is no longer the registered one must not clear the reference to its
    // successor.
    if (Registered().Get() == this) Registered() = nullptr;
}

// ---- Start and stored counters ----

void AdsManager::Init() {
    if (_isCallInit) return;
    _isCallInit = true;
    Mediation().InitializeSdk();
}

void AdsManager::TryToReInit() {
    // Requires an earlier Init, so a returning connection alone does not start the network.
    if (_isCallInit && CheckInternet() && !Mediation().IsInitialized()) Mediation().InitializeSdk();
}

bool AdsManager::CheckInternet() const { return engine::Reachability::Get() != engine::Connectivity::Offline; }

void AdsManager::ShowMessage(const std::string& msg) { ToastMessage::ShowToastOnUiThread(msg); }

int AdsManager::CountOpenGame() { return engine::SaveStore::Current().Load<int>(kCountOpenGame, 0); }
void AdsManager::SetCountOpenGame(int value) { engine::SaveStore::Current().Save(kCountOpenGame, value); }

bool AdsManager::IsRemoveAds() { return engine::SaveStore::Current().Load<bool>(kIsRemoveAds, false); }
void AdsManager::RemoveAds() { engine::SaveStore::Current().Save(kIsRemoveAds, true); }
void AdsManager::ResetRemoveAds() { engine::SaveStore::Current().Save(kIsRemoveAds, false); }

void AdsManager::OnMediationInitialized(const engine::MediationSdkConfiguration&) {
    engine::Log::Info("The mediation ad network is initialised.", this);
    // Attribution starts only now, so its first conversion data follows the ad network's start.
    if (AppsFlyerManager* attribution = AppsFlyerManager::Instance()) attribution->Init();

    engine::IMediationSdk& mediation = Mediation();
    const auto revenue = engine::Delegate<void(const std::string&, const engine::AdDetails&)>::Bind(
        this, &AdsManager::OnAdRevenuePaid);
    // Revenue is followed for all five formats, including those that _typeAds leaves out of the
    // set-up below.
    for (engine::MediationAdEvents* format :
         {&mediation.Interstitial, &mediation.Rewarded, &mediation.Banner, &mediation.MRec, &mediation.AppOpen})
        format->OnAdRevenuePaid += revenue;

    // With the default mask 2 | 4 = 6, Inters and Rewarded are set up, while 6 & 1 and 6 & 8 are 0
    // and leave out Banner and Mrec. Handlers are attached before the first load so that its
    // answer is heard.
    if (Has(TypeAds::Inters)) {
        SubscribeInterstitial();
        LoadInterstitial();
    }
    if (Has(TypeAds::Rewarded)) SetUpRewarded();
    if (Has(TypeAds::Banner)) SetUpBanner();
    if (Has(TypeAds::Mrec)) SetUpMRec();
}

// ---- Interstitials ----

void AdsManager::SubscribeInterstitial() {
    using Info = engine::MediationAdEvents::InfoEvent::Handler;
    using Error = engine::MediationAdEvents::ErrorEvent::Handler;
    engine::MediationAdEvents& events = Mediation().Interstitial;
    events.OnAdLoaded += Info::Bind(this, &AdsManager::OnInterstitialLoaded);
    events.OnAdLoadFailed += Error::Bind(this, &AdsManager::OnInterstitialLoadFailed);
    events.OnAdDisplayed += Info::Bind(this, &AdsManager::OnInterstitialDisplayed);
    events.OnAdDisplayFailed +=
        engine::Delegate<void(const std::string&, const engine::AdFailure&, const engine::AdDetails&)>::Bind(
            this, &AdsManager::OnInterstitialDisplayFailed);
    events.OnAdHidden += Info::Bind(this, &AdsManager::OnInterstitialHidden);
}

void AdsManager::LoadInterstitial() {
    engine::Log::Info("Load Full Ads", this);
    engine::IMediationSdk& mediation = Mediation();
    // A request before the network is ready is dropped, not queued; OnMediationInitialized makes
    // the first load.
    if (!mediation.IsInitialized()) return;
    const std::string unit = AdUnitIds::Get(AdUnitIds::kInterstitial);
    if (mediation.IsInterstitialReady(unit)) {
        engine::Log::Info("Load Full Ads - AdsIsReady - Not Load", this);
        return;
    }
    mediation.LoadInterstitial(unit);
}

void AdsManager::ShowInterstitial(std::function<void()> actionDone, const std::string& placement, bool ignoreCapping) {
    // Tested before any state changes, so a second request leaves the open ad's placement and
    // app-open flag untouched.
    if (_callBackInters) {
        engine::Log::Info("Interstitial for " + placement + " skipped: another interstitial is open.", this);
        RunIfGiven(actionDone);
        return;
    }
    if (!InterstitialRules::IsOn()) {
        RunIfGiven(actionDone);
        return;
    }
    _intersPlacement = placement;
    AdsAnalyticsStep::Log("inters_call_show", placement);
    _isCanShowAOAWhenBackToGame = false;

    const bool cappingPassed = ignoreCapping || InterstitialRules::IsCappingPassed(_timeCloseAds);
    // A request stopped here has logged only its call step. The app-open flag is raised again at
    // once, since no ad will close to do it.
    if (!cappingPassed || IsRemoveAds() || !KX::Rate::RateManager::IsCallShowRate()) {
        _isCanShowAOAWhenBackToGame = true;
        RunIfGiven(actionDone);
        return;
    }
    AdsAnalyticsStep::Log("inters_passed_capping_time", placement);

    engine::IMediationSdk& mediation = Mediation();
    const std::string unit = AdUnitIds::Get(AdUnitIds::kInterstitial);
    if (mediation.IsInterstitialReady(unit)) {
        AdsAnalyticsStep::Log("inters_available", placement);
        engine::Log::Info("ad ready, show ad", this);
        // Stored before the show call, so that even a display failure reported during that call
        // would find the callback to run.
        _callBackInters = std::move(actionDone);
        mediation.ShowInterstitial(unit, placement);
        return;
    }

    // This load serves a later request; the present one goes to the backfill or ends without an
    // ad.
    LoadInterstitial();
    _isCanShowAOAWhenBackToGame = true;
    AdmobManager* backFill = _isUseAdmobIntersBackFill ? AdmobManager::Instance() : nullptr;
    if (!backFill) {
        RunIfGiven(actionDone);
        return;
    }
    // The backfill ad may outlast this manager, so the closure holds a reference it can test
    // instead of a bare this; the caller's callback runs either way.
    engine::Ref<AdsManager> self(this);
    backFill->ShowInterstitial(
        [self, actionDone = std::move(actionDone)] {
            RunIfGiven(actionDone);
            if (self) self->_timeCloseAds = engine::Time::RealSinceStart();
        },
        placement, false);
}

void AdsManager::OnInterstitialLoaded(const std::string&, const engine::AdDetails&) { _interstitialRetryAttempt = 0; }

void AdsManager::OnInterstitialLoadFailed(const std::string&, const engine::AdFailure&) {
    // Raised before the delay is computed, so the first failure waits as attempt 1; a successful
    // load sets the count back to 0.
    ++_interstitialRetryAttempt;
    CallAfter("LoadInterstitial", AdLoadRetry::DelaySeconds(_interstitialRetryAttempt));
}

void AdsManager::OnInterstitialDisplayed(const std::string&, const engine::AdDetails&) {
    AdsAnalyticsStep::Log("inters_displayed", _intersPlacement);
}

void AdsManager::OnInterstitialDisplayFailed(const std::string&, const engine::AdFailure&, const engine::AdDetails&) {
    EndInterstitial(false);
}

void AdsManager::OnInterstitialHidden(const std::string&, const engine::AdDetails&) { EndInterstitial(true); }

void AdsManager::EndInterstitial(bool closed) {
    // Emptied before anything else, so a callback that calls ShowInterstitial again is not refused
    // as a second open ad.
    std::optional<std::function<void()>> callback = std::exchange(_callBackInters, std::nullopt);
    // After a display failure the earlier close time stays, so an ad that never appeared does not
    // hold back the next request.
    if (closed) _timeCloseAds = engine::Time::RealSinceStart();
    _isCanShowAOAWhenBackToGame = true;
    CallAfter("LoadInterstitial", AdLoadRetry::kAfterShowSeconds);
    if (callback) RunIfGiven(*callback);
}
