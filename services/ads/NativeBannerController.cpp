/*
 * Links the game to the native-banner overlay by pushing settings and calls outwards and turning
 * the overlay's JSON events into actions. Creation registers the instance and, on Android, builds
 * the two Java objects that HasPlugin later checks before overlay calls. Settings reach the view
 * at start and after each remote fetch while enabled; conversion data reaches it from creation
 * until destruction. The view is a scene reference that may be empty, so each path tests it first.
 * A click closes the zone and may start a routine that reopens it.
 */
#include "services/ads/NativeBannerController.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/device/AppEnvironment.h"
#include "engine/device/JavaClass.h"
#include "engine/sdk/MobileAdsTypes.h"
#include "services/ads/AdEventData.h"
#include "services/ads/AdmobManager.h"
#include "services/ads/AdsRemote.h"
#include "services/attribution/AppsFlyerManager.h"
#include "services/remoteconfig/RemoteConfigControl.h"

RINGLET_DEFINE_TYPE(NativeBannerController, "NativeBannerController") {
    type.Field("_nativeAdsBannerView", &NativeBannerController::_nativeAdsBannerView);
    type.Field("_nativeBannerZone", &NativeBannerController::_nativeBannerZone);
    type.Method("OnAdEvent", &NativeBannerController::OnAdEvent);
}

namespace {

// A function-local static is built on first use, so it is ready whatever order the static
// initialisers run in.
engine::Ref<NativeBannerController>& Registered() {
    static engine::Ref<NativeBannerController> instance;
    return instance;
}
// The comma expression runs the registration during static initialisation. The reset drops the
// reference, so a later start in the same process does not find the old controller.
[[maybe_unused]] const bool kInstanceReset = (engine::StaticReset::Register([] { Registered() = nullptr; }), true);

bool IsAndroid() { return engine::AppEnvironment::CurrentPlatform() == engine::Platform::Android; }

void SetActive(const engine::Ref<engine::SceneObject>& go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace

NativeBannerController* NativeBannerController::I() { return Registered().Get(); }

// Both objects are needed because show and hide are called on the one and pass the other as
// argument.
bool NativeBannerController::HasPlugin() const { return IsAndroid() && !_adManager.IsNull() && !_activity.IsNull(); }

void NativeBannerController::OnCreate() {
    // The latest controller created takes the place, which is why OnDestroy compares before
    // clearing.
    Registered() = this;
    AppsFlyerManager::ConversionDataReceived +=
        engine::Delegate<void(const std::string&)>::Bind(this, &NativeBannerController::OnConversionData);
    // The subscription above comes before this return, so conversion data reaches the view on
    // other platforms too, while both Java objects stay null.
    if (!IsAndroid()) return;
    {
        engine::JavaClass player(engine::AndroidRuntime::kPlayerClass);
        _activity = player.GetClassField<engine::JavaObject>("currentActivity");
    }
    _adManager = engine::JavaObject(kPluginClass);
    // The layout is set up here, before ShowNativeBanner or HideNativeBanner can pass HasPlugin.
    _adManager.Call("setupLayout", _activity);
}

// Applies the values already at hand, since the OnEnable subscription only hears fetches that
// finish later.
void NativeBannerController::Start() { UpdateNativeBannerSettings(); }

void NativeBannerController::OnEnable() {
    RemoteConfigControl::OnFetchDone +=
        engine::Delegate<void()>::Bind(this, &NativeBannerController::UpdateNativeBannerSettings);
}

void NativeBannerController::OnDisable() {
    RemoteConfigControl::OnFetchDone -=
        engine::Delegate<void()>::Bind(this, &NativeBannerController::UpdateNativeBannerSettings);
}

void NativeBannerController::OnDestroy() {
    AppsFlyerManager::ConversionDataReceived -=
        engine::Delegate<void(const std::string&)>::Bind(this, &NativeBannerController::OnConversionData);
    _adManager.Dispose();
    _activity.Dispose();
    // If a newer controller has registered meanwhile, its entry must survive the end of this one.
    if (Registered().Get() == this) Registered() = nullptr;
}

void NativeBannerController::UpdateNativeBannerSettings() {
    NativeBannerAdView* view = _nativeAdsBannerView.Get();
    if (!view) {
        engine::Log::Warning("NativeBannerController: no NativeBannerAdView is set", this);
        return;
    }
    view->Init(AdsRemote::Text(EnumRemoteVariable::BANNER_NATIVE_AD_UNIT_ID),
               AdsRemote::IsOn(EnumRemoteVariable::banner_native_on_off),
               AdsRemote::Number(EnumRemoteVariable::banner_native_size),
               AdsRemote::Long(EnumRemoteVariable::banner_native_refresh_time),
               AdsRemote::Long(EnumRemoteVariable::banner_native_time_capping));
}

void NativeBannerController::OnConversionData(const std::string& conversionData) {
    if (NativeBannerAdView* view = _nativeAdsBannerView.Get()) view->SetConversionData(conversionData);
}

void NativeBannerController::ShowNativeBanner() {
    if (NativeBannerAdView* view = _nativeAdsBannerView.Get()) view->Owner()->SetActive(true);
    SetActive(_nativeBannerZone, true);
    if (HasPlugin()) _adManager.Call("showNativeAd", _activity);
}

void NativeBannerController::HideNativeBanner() {
    if (NativeBannerAdView* view = _nativeAdsBannerView.Get()) view->Owner()->SetActive(false);
    SetActive(_nativeBannerZone, false);
    if (HasPlugin()) _adManager.Call("hideNativeAd", _activity);
}

void NativeBannerController::OnAdEvent(const std::string& json) {
    engine::Log::Info("OnAdEvent:" + json, this);
    AdEventData data;
    try {
        // The assignment happens only when the whole text was read, so a failure leaves before any
        // branch can act on half an event.
        data = AdEventData::FromJson(json);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Failed to parse ad event JSON: ") + e.what(), this);
        return;
    }
    if (data.eventName == "AdLoaded") {
        // A fresh ad must not show while the banner is meant to be hidden.
        NativeBannerAdView* view = _nativeAdsBannerView.Get();
        // The view object's own active flag records the last show or hide, so it tells what is
        // wanted now.
        if (view && !view->Owner()->IsActiveSelf()) HideNativeBanner();
    } else if (data.eventName == "AdClicked") {
        OnAdClicked();
    } else if (data.eventName == "PaidEvent") {
        // The amount stays in millionths: 2500000 with EUR is reported as 2.5 EUR. Events with
        // other names fall through without effect.
        engine::MobileAdsAdValue value;
        value.valueMicros = data.valueMicros;
        value.currencyCode = data.currencyCode;
        value.precision = static_cast<engine::MobileAdsPrecision>(data.precisionType);
        AdmobManager::LogAdRevenueAdmob(value, std::nullopt);
    }
}

// The zone closes after a click and reopens after the capping time, in real time, only when it
// was open for the run.
void NativeBannerController::OnAdClicked() {
    NativeBannerAdView* view = _nativeAdsBannerView.Get();
    if (!view || !IsAndroid()) return;
    view->SetZone(false);
    // The flag is read after the zone was closed, so this relies on SetZone leaving it unchanged.
    if (view->IsNativeBannerActive())
        StartRoutine(ReopenZoneAfterCapping(static_cast<double>(view->BannerNativeTimeCapping())));
}

engine::Routine NativeBannerController::ReopenZoneAfterCapping(double seconds) {
    co_await engine::WaitRealSeconds(seconds);
    // The reference is read again because the view may have gone during the wait.
    if (NativeBannerAdView* view = _nativeAdsBannerView.Get()) view->SetZone(true);
}
