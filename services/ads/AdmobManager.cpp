/*
 * Loads, shows and reloads the second network's interstitial and rewarded ads, and turns paid
 * events into revenue reports. After Init, each load answer either stores the ad and subscribes to
 * its events or schedules another load with a growing delay; once a shown ad closes or fails, its
 * handler schedules the next load. While an ad is requested or showing, the flag that allows an
 * app-open ad on return to the game is off, and the paths that end the request switch it on again.
 * Interstitial and rewarded closes share one close time, which the interstitial capping check
 * reads.
 */
#include "services/ads/AdmobManager.h"

#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/loop/Routine.h"
#include "engine/object/Ref.h"
#include "engine/sdk/MobileAdsSdk.h"
#include "services/ads/AdLoadRetry.h"
#include "services/ads/AdRevenueReport.h"
#include "services/ads/AdUnitIds.h"
#include "services/ads/AdmobAOAManager.h"
#include "services/ads/AdsAnalyticsStep.h"
#include "services/ads/AdsManager.h"
#include "services/ads/InterstitialRules.h"
#include "services/remoteconfig/RemoteConfigControl.h"

RINGLET_DEFINE_TYPE(AdmobManager, "AdmobManager") {
    type.Field("_bannerZone", &AdmobManager::_bannerZone);
    // CallAfter refers to the two load methods by these strings, so a rename has to change the
    // registration and the calls together.
    type.Method("LoadInterstitial", &AdmobManager::LoadInterstitial);
    type.Method("LoadRewarded", &AdmobManager::LoadRewarded);
}

namespace {

using Ad = std::shared_ptr<engine::MobileAdsFullScreenAd>;
using engine::Log;

engine::Ref<AdmobManager>& Registered() {
    static engine::Ref<AdmobManager> instance;
    return instance;
}
// The comma expression registers the reset while this file's statics are initialised and yields
// true; the constant exists only to trigger that.
[[maybe_unused]] const bool kInstanceReset = (engine::StaticReset::Register([] { Registered() = nullptr; }), true);

engine::IMobileAdsSdk& Network() { return engine::MobileAdsSdk::Current(); }

void RunIfGiven(const std::function<void()>& callback) {
    if (callback) callback();
}

std::string ResponseText(const Ad& ad) {
    return ad->GetResponseInfo() ? ad->GetResponseInfo()->ToString() : "none";
}

// The paid event of a loaded ad: the log line of its format, then the revenue of the ad, whose
// response information is read when the event comes (the event holds the ad only weakly).
void SubscribePaid(const Ad& ad, const char* format) {
    // The handler is stored in the ad itself, so a shared pointer captured here would form a cycle
    // and the ad would never be freed.
    std::weak_ptr<engine::MobileAdsFullScreenAd> weak = ad;
    const std::string line = std::string(format) + " ad paid {0} {1}.";
    ad->OnAdPaid += [weak, line](const engine::MobileAdsAdValue& value) {
        Log::Info(engine::Format(line, static_cast<long long>(value.valueMicros), value.currencyCode));
        const Ad shown = weak.lock();
        AdmobManager::LogAdRevenueAdmob(value, shown ? shown->GetResponseInfo() : std::nullopt);
    };
}

}  // namespace

AdmobManager* AdmobManager::Instance() { return Registered().Get(); }

void AdmobManager::OnCreate() {
    Registered() = this;
    InterstitialAdUnitId = AdUnitIds::Get(AdUnitIds::kAdmobInterstitial);
    CreateBannerLoaders();
}

void AdmobManager::Start() {
    const RemoteConfigControl* remote = RemoteConfigControl::Instance();
    // Replaces the settings unit chosen in OnCreate, which therefore serves only until Start has
    // run.
    InterstitialAdUnitId =
        (remote ? remote->GetText(EnumRemoteVariable::INTER_IMAGE_AD_UNIT_ID) : std::nullopt).value_or("");
    ReadRemoteBannerUnit();
}

void AdmobManager::OnDestroy() {
    // The check keeps a late destroy of an older instance from clearing a newer one that has
    // registered since.
    if (Registered().Get() == this) Registered() = nullptr;
}

void AdmobManager::Init() {
    if (_isInitialized) return;
    // Set before the loads below, because LoadInterstitial returns at once while it is false.
    // Rewarded ads are not requested here; ShowRewarded asks for one when none is ready.
    _isInitialized = true;
    InitBanners();
    LoadInterstitial();
    if (AdmobAOAManager* appOpen = AdmobAOAManager::I()) appOpen->LoadAd();
}

bool AdmobManager::IsCanShowAOAWhenBackToGame() const {
    const AdsManager* ads = AdsManager::Instance();
    return !ads || ads->IsCanShowAOAWhenBackToGame();
}

void AdmobManager::SetIsCanShowAOAWhenBackToGame(bool value) {
    if (AdsManager* ads = AdsManager::Instance()) ads->SetIsCanShowAOAWhenBackToGame(value);
}

std::string AdmobManager::IntersStep(const char* moment) const {
    // The moment "call_show" becomes "inters_image_call_show", or "inters_call_show" once
    // ChangeInterstitailToNormalID has run.
    return std::string(_isInterstitialNormal ? "inters_" : "inters_image_") + moment;
}

// ---- Interstitials ----

void AdmobManager::LoadInterstitial() {
    if (!_isInitialized) return;
    // A load always gives up the held ad first, even one still ready to show, so calling this
    // early costs a usable ad.
    DestroyInterstitial();
    Log::Info("Loading interstitial ad.", this);
    Network().LoadInterstitial(InterstitialAdUnitId, {},
                               engine::MobileAdsLoadCallback::Bind(this, &AdmobManager::OnInterstitialLoadAnswer));
}

void AdmobManager::OnInterstitialLoadAnswer(Ad ad, std::optional<engine::MobileAdsError> error) {
    // The ad decides, not the error: an answer without an ad counts as a failure whether or not it
    // carries an error.
    if (!ad) {
        // Raised before the delay is computed, so the first failure waits 2 s and the third 8 s. A
        // successful load sets the count back to 0.
        ++_interstitialRetryAttempt;
        CallAfter("LoadInterstitial", AdLoadRetry::DelaySeconds(_interstitialRetryAttempt));
        Log::Error(error ? "Interstitial ad failed to load an ad with error : " + error->ToString()
                         : "Interstitial ad load answered with neither an ad nor an error.",
                   this);
        return;
    }
    _interstitialRetryAttempt = 0;
    Log::Info("Interstitial ad loaded with response : " + ResponseText(ad), this);
    _interstitialAd = ad;
    SubscribeInterstitial(ad);
}

void AdmobManager::DestroyInterstitial() {
    if (!_interstitialAd) return;
    Log::Info("Destroying interstitial ad.", this);
    _interstitialAd->Destroy();
    _interstitialAd.reset();
}

bool AdmobManager::IsCanShowInterstitial() const { return _interstitialAd && _interstitialAd->CanShowAd(); }

void AdmobManager::ShowInterstitial(std::function<void()> actionDone, const std::string& placement, bool ignoreCapping) {
    // With interstitials off the caller still gets its callback, before any analytics step is
    // logged or the app-open flag is touched.
    if (!InterstitialRules::IsOn()) {
        RunIfGiven(actionDone);
        return;
    }
    _intersPlacement = placement;
    AdsAnalyticsStep::Log(IntersStep("call_show"), placement);
    // From here each way out has to set the flag back to true: the two early exits do it
    // themselves, a shown ad does it in EndInterstitial.
    SetIsCanShowAOAWhenBackToGame(false);

    const AdsManager* ads = AdsManager::Instance();
    // ignoreCapping skips only the time check; a player with ads removed is still turned away
    // below, and the callback still runs.
    const bool cappingPassed = ignoreCapping || InterstitialRules::IsCappingPassed(_timeCloseAds);
    if (!cappingPassed || (ads && ads->IsRemoveAds())) {
        SetIsCanShowAOAWhenBackToGame(true);
        RunIfGiven(actionDone);
        return;
    }
    AdsAnalyticsStep::Log(IntersStep("passed_capping_time"), placement);
    if (IsCanShowInterstitial()) {
        AdsAnalyticsStep::Log(IntersStep("available"), placement);
        Log::Info("Showing interstitial ad.", this);
        // Stored before Show, because the close and failure handlers take it from the field.
        _callBackInters = std::move(actionDone);
        _interstitialAd->Show();
        return;
    }
    LoadInterstitial();
    Log::Error("Interstitial ad is not ready yet.", this);
    // Nothing shows, so nothing will close: the request ends here.
    SetIsCanShowAOAWhenBackToGame(true);
    RunIfGiven(actionDone);
}

void AdmobManager::SubscribeInterstitial(const Ad& ad) {
    SubscribePaid(ad, "Interstitial");
    // The handlers can run after this component is gone, so they hold a reference that they test
    // before use; the plain log lines need no such test.
    engine::Ref<AdmobManager> self(this);
    ad->OnAdImpressionRecorded += [self] {
        Log::Info("Interstitial ad recorded an impression.");
        if (self) AdsAnalyticsStep::Log(self->IntersStep("displayed"), self->_intersPlacement);
    };
    ad->OnAdClicked += [] { Log::Info("Interstitial ad was clicked."); };
    ad->OnAdFullScreenContentOpened += [] { Log::Info("Interstitial ad full screen content opened."); };
    ad->OnAdFullScreenContentClosed += [self] {
        Log::Info("Interstitial ad full screen content closed.");
        if (self) self->EndInterstitial(true);
    };
    ad->OnAdFullScreenContentFailed += [self](const engine::MobileAdsError& error) {
        Log::Error("Interstitial ad failed to open full screen content with error : " + error.ToString());
        if (self) self->EndInterstitial(false);
    };
}

void AdmobManager::EndInterstitial(bool closed) {
    // Takes the callback out of the field, so a second end event finds none and cannot run it
    // twice. An empty function passed by the caller still counts as a show; only nullopt means
    // that none was waiting.
    std::optional<std::function<void()>> callback = std::exchange(_callBackInters, std::nullopt);
    // An ad that failed to open leaves the close time alone and so does not start a new capping
    // interval.
    if (callback && closed) _timeCloseAds = engine::Time::RealSinceStart();
    SetIsCanShowAOAWhenBackToGame(true);
    CallAfter("LoadInterstitial", AdLoadRetry::kAfterShowSeconds);
    // Runs last, and after a failure too, so the caller always goes on; by then the flag and the
    // reload are settled, and it may request another ad.
    if (callback) RunIfGiven(*callback);
}

void AdmobManager::ChangeInterstitailToNormalID() {
    _isInterstitialNormal = true;
    InterstitialAdUnitId = AdUnitIds::Get(AdUnitIds::kAdmobNormalInterstitial);
    // Replaces an ad already loaded from the former unit. Before Init this call returns at once,
    // and the new id is used by the first load.
    LoadInterstitial();
}

// ---- Rewarded ads ----

void AdmobManager::LoadRewarded() {
    if (!_isInitialized) return;
    DestroyRewarded();
    Log::Info("Loading rewarded ad.", this);
    Network().LoadRewarded(AdUnitIds::Get(AdUnitIds::kAdmobRewarded), {},
                           engine::MobileAdsLoadCallback::Bind(this, &AdmobManager::OnRewardedLoadAnswer));
}

void AdmobManager::OnRewardedLoadAnswer(Ad ad, std::optional<engine::MobileAdsError> error) {
    if (!ad) {
        ++_rewardedRetryAttempt;
        CallAfter("LoadRewarded", AdLoadRetry::DelaySeconds(_rewardedRetryAttempt));
        Log::Error(error ? "Rewarded ad failed to load an ad with error : " + error->ToString()
                         : "Rewarded ad load answered with neither an ad nor an error.",
                   this);
        return;
    }
    _rewardedRetryAttempt = 0;
    Log::Info("Rewarded ad loaded with response : " + ResponseText(ad), this);
    _rewardedAd = ad;
    SubscribeRewarded(ad);
}

void AdmobManager::DestroyRewarded() {
    if (!_rewardedAd) return;
    Log::Info("Destroying rewarded ad.", this);
    _rewardedAd->Destroy();
    _rewardedAd.reset();
}

void AdmobManager::ShowRewarded(std::function<void()> callBack, const std::string& placement) {
    _rewardPlacement = placement;
    SetIsCanShowAOAWhenBackToGame(false);
    AdsAnalyticsStep::Log("rewarded_call_show", placement);
    // callBack stands for an earned reward, so it is not run on this path; the caller hears
    // nothing when no ad is ready.
    if (!_rewardedAd || !_rewardedAd->CanShowAd()) {
        LoadRewarded();
        Log::Error("Rewarded ad is not ready yet.", this);
        // Nothing shows, so nothing will close: the request ends here.
        SetIsCanShowAOAWhenBackToGame(true);
        return;
    }
    AdsAnalyticsStep::Log("rewarded_available", placement);
    Log::Info("Showing rewarded ad.", this);
    engine::Ref<AdmobManager> self(this);
    _rewardedAd->Show([self, callBack = std::move(callBack)](const engine::MobileAdsReward& reward) {
        RunIfGiven(callBack);
        // Tested after the callback, which does not need this manager and may itself have led to
        // its destruction.
        if (!self) return;
        self->SetIsCanShowAOAWhenBackToGame(true);
        AdsAnalyticsStep::Log("rewarded_ad_completed", self->_rewardPlacement);
        Log::Info(engine::Format("Rewarded ad granted a reward: {0} {1}", reward.amount, reward.type), self.Get());
    });
}

void AdmobManager::SubscribeRewarded(const Ad& ad) {
    SubscribePaid(ad, "Rewarded");
    engine::Ref<AdmobManager> self(this);
    ad->OnAdImpressionRecorded += [self] {
        Log::Info("Rewarded ad recorded an impression.");
        if (self) AdsAnalyticsStep::Log("rewarded_ad_displayed", self->_rewardPlacement);
    };
    ad->OnAdClicked += [] { Log::Info("Rewarded ad was clicked."); };
    ad->OnAdFullScreenContentOpened += [] { Log::Info("Rewarded ad full screen content opened."); };
    ad->OnAdFullScreenContentClosed += [self] {
        Log::Info("Rewarded ad full screen content closed.");
        if (!self) return;
        // Closing a rewarded ad also moves the time that ShowInterstitial checks, so an
        // interstitial right after it can be held back by capping.
        self->_timeCloseAds = engine::Time::RealSinceStart();
        self->CallAfter("LoadRewarded", AdLoadRetry::kAfterShowSeconds);
        // Needed besides the same call in the reward handler, because an ad closed early grants no
        // reward.
        self->SetIsCanShowAOAWhenBackToGame(true);
    };
    // Only the reload and the flag are handled here: the close time stays as it was and the reward
    // callback is not run.
    ad->OnAdFullScreenContentFailed += [self](const engine::MobileAdsError& error) {
        Log::Error("Rewarded ad failed to open full screen content with error : " + error.ToString());
        if (!self) return;
        self->CallAfter("LoadRewarded", AdLoadRetry::kAfterShowSeconds);
        self->SetIsCanShowAOAWhenBackToGame(true);
    };
}

// ---- Revenue ----

void AdmobManager::LogAdRevenueAdmob(const engine::MobileAdsAdValue& adValue,
                                     const std::optional<engine::MobileAdsResponseInfo>& responseInfo) {
    // The adapter pointer leads into responseInfo, so its texts are copied into strings at once.
    // Without response information or a loaded adapter both texts are empty and the revenue is
    // still reported.
    const engine::MobileAdsAdapterResponseInfo* adapter =
        responseInfo ? responseInfo->GetLoadedAdapterResponseInfo() : nullptr;
    const std::string sourceId = adapter ? adapter->adSourceId.value_or("") : "";
    const std::string sourceName = adapter ? adapter->adSourceName.value_or("") : "";
    // The network's own conversion: micros to units in 32-bit float arithmetic.
    const double value = static_cast<double>(static_cast<float>(adValue.valueMicros) / 1000000.0f);
    // The same converted value goes out twice, as the "value" parameter and as the attribution
    // revenue, so both services see one amount.
    AdRevenueReport::Send({{"ad_platform", "Admob"},
                           {"ad_source_id", sourceId},
                           {"ad_source_name", sourceName},
                           {"value", value},
                           {"precision", engine::NameOf(adValue.precision)},
                           {"currency", adValue.currencyCode}},
                          "Admob", engine::RevenueNetwork::MobileAds, value, adValue.currencyCode);
}
