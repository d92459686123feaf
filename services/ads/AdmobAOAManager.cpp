/*
 * Holds at most one app-open ad and takes it through load, show and close. LoadAd drops the held
 * ad and asks the network for a new one; OnAdLoaded stores the answer, sets its expiry and
 * subscribes to its events, which come back as calls on this component. A close starts the next
 * LoadAd by itself, so one call from outside keeps the cycle going until a load or a show fails,
 * the ad expires or no unit is found.
 */
#include "services/ads/AdmobAOAManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/object/Ref.h"
#include "engine/sdk/MobileAdsSdk.h"
#include "services/ads/AdmobManager.h"
#include "services/ads/AdsManager.h"
#include "services/remoteconfig/RemoteConfigControl.h"

using engine::Delegate;
using engine::Log;

RINGLET_DEFINE_TYPE(AdmobAOAManager, "AdmobAOAManager") {}

namespace {
engine::Ref<AdmobAOAManager>& Registered() {
    static engine::Ref<AdmobAOAManager> instance;
    // Initialised once, on the first call, so the reset that empties the reference is registered a
    // single time however often the instance is asked for.
    static const bool reset = [] {
        engine::StaticReset::Register([] { Registered() = nullptr; });
        return true;
    }();
    (void)reset;
    return instance;
}
}  // namespace

AdmobAOAManager* AdmobAOAManager::I() { return Registered().Get(); }

void AdmobAOAManager::OnCreate() { Registered() = this; }

std::optional<std::string> AdmobAOAManager::GetID() const {
    RemoteConfigControl* remote = RemoteConfigControl::Instance();
    if (!remote) return std::nullopt;
    return remote->GetText(EnumRemoteVariable::OPEN_AD_UNIT_ID);
}

void AdmobAOAManager::LoadAd() {
    // Comes before the unit check, so a call that finds no unit still gives up the ad held until
    // now.
    DestroyAd();
    std::optional<std::string> unit = GetID();
    if (!unit) {
        // Without a unit the network could only refuse the request.
        Log::Error("App open ad has no ad unit id; no app open ad is loaded.", this);
        return;
    }
    Log::Info("Loading app open ad.", this);
    engine::MobileAdsSdk::Current().LoadAppOpen(*unit, engine::MobileAdsRequest{},
                                                engine::MobileAdsLoadCallback::Bind(this, &AdmobAOAManager::OnAdLoaded));
}

void AdmobAOAManager::OnAdLoaded(std::shared_ptr<engine::MobileAdsFullScreenAd> ad,
                                 std::optional<engine::MobileAdsError> error) {
    // A failed load is not retried: the next app-open ad of the run only comes after a close.
    if (error) {
        Log::Error("App open ad failed to load an ad with error : " + error->ToString(), this);
        return;
    }
    if (!ad) {
        Log::Error("App open ad load answered with neither an ad nor an error.", this);
        return;
    }
    // Read before the move below, which leaves `ad` empty.
    const std::optional<engine::MobileAdsResponseInfo>& info = ad->GetResponseInfo();
    Log::Info("App open ad loaded with response : " + (info ? info->ToString() : std::string()), this);
    _appOpenAd = std::move(ad);
    // The expiry and the check in IsReadyToShow must use the same local clock. An ad loaded at
    // 10:00:00 is usable at 13:59:59 and refused from 14:00:00, since the comparison is strict.
    _expireTime = engine::Clock::Get().LocalNow().Add(TIMEOUT);
    Subscribe(_appOpenAd);
}

bool AdmobAOAManager::IsReadyToShow() const {
    return _appOpenAd && _appOpenAd->CanShowAd() && engine::Clock::Get().LocalNow() < _expireTime;
}

void AdmobAOAManager::ShowAd() {
    if (!IsReadyToShow()) {
        Log::Error("App open ad is not ready yet.", this);
        return;
    }
    Log::Info("Showing app open ad.", this);
    _appOpenAd->Show();
}

void AdmobAOAManager::DestroyAd() {
    // Lets LoadAd call this without a check when no ad is held, as on the first load.
    if (!_appOpenAd) return;
    Log::Info("Destroying app open ad.", this);
    _appOpenAd->Destroy();
    _appOpenAd.reset();
}

void AdmobAOAManager::LogResponseInfo() const {
    if (!_appOpenAd) return;
    const std::optional<engine::MobileAdsResponseInfo>& info = _appOpenAd->GetResponseInfo();
    if (info) Log::Info(info->ToString(), this);
}

void AdmobAOAManager::Subscribe(const std::shared_ptr<engine::MobileAdsFullScreenAd>& ad) {
    ad->OnAdPaid += Delegate<void(const engine::MobileAdsAdValue&)>::Bind(this, &AdmobAOAManager::OnAdPaid);
    ad->OnAdImpressionRecorded += [] { Log::Info("App open ad recorded an impression."); };
    ad->OnAdClicked += [] { Log::Info("App open ad was clicked."); };
    ad->OnAdFullScreenContentOpened += [] { Log::Info("App open ad full screen content opened."); };
    ad->OnAdFullScreenContentClosed +=
        Delegate<void()>::Bind(this, &AdmobAOAManager::OnAdFullScreenContentClosed);
    ad->OnAdFullScreenContentFailed +=
        Delegate<void(const engine::MobileAdsError&)>::Bind(this, &AdmobAOAManager::OnAdFullScreenContentFailed);
}

void AdmobAOAManager::OnAdPaid(const engine::MobileAdsAdValue& adValue) {
    // The amount is logged in micros, unconverted: 1500 with USD is 0.0015 USD. The conversion to
    // whole units happens in LogAdRevenueAdmob.
    Log::Info(engine::Format("App open ad paid {0} {1}.", adValue.valueMicros, adValue.currencyCode), this);
    // Only a live ad raises events, and the live ad is the one kept here.
    AdmobManager::LogAdRevenueAdmob(adValue, _appOpenAd ? _appOpenAd->GetResponseInfo() : std::nullopt);
}

void AdmobAOAManager::OnAdFullScreenContentClosed() {
    Log::Info("App open ad full screen content closed.", this);
    // LoadAd destroys the closed ad before it requests the next one. The close time passed on
    // below is UTC, unlike the expiry, which is local; the two must not be compared.
    LoadAd();
    if (AdsManager* ads = AdsManager::Instance()) ads->SetTimeCloseAOA(engine::Clock::Get().UtcNow());
}

void AdmobAOAManager::OnAdFullScreenContentFailed(const engine::MobileAdsError& error) {
    // No reload and no close time: the run goes on without app-open ads.
    Log::Error("App open ad failed to open full screen content with error : " + error.ToString(), this);
}
