/*
 * Joins two independent flows that reach the plug-in through NativeBannerController. Settings and
 * conversion data lead to CheckEnableNativeBanner, which sends the zone's height and visibility,
 * while a routine started on enabling keeps asking for ads. The verdict on the user is kept in
 * preferences, so a later run can open the zone from Init without new conversion data.
 */
#include "services/ads/NativeBannerAdView.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/sdk/IAttributionSdk.h"
#include "engine/store/PrefStore.h"
#include "engine/ui/Screen.h"
#include "foundation/persistence/PrefManager.h"
#include "services/ads/NativeBannerController.h"
#include "services/attribution/AppsFlyerManager.h"

RINGLET_DEFINE_TYPE(NativeBannerAdView, "NativeBannerAdView") {
    type.Field("_adUnitID", &NativeBannerAdView::_adUnitID);
    type.Field("_bannerNativeSize", &NativeBannerAdView::_bannerNativeSize);
    type.Field("_bannerNativeRefreshTime", &NativeBannerAdView::_bannerNativeRefreshTime);
    type.Field("_bannerNativeTimeCapping", &NativeBannerAdView::_bannerNativeTimeCapping);
    type.Field("_bannerNativeOnOff", &NativeBannerAdView::_bannerNativeOnOff);
}

namespace {

// Tells whether a verdict was ever made. The second key alone cannot, since a missing verdict also
// reads as organic.
constexpr const char* kIsCheckedUserOrganic = "NativeAdsBannerView_IsCheckedUserOrganic";
constexpr const char* kIsUserOrganic = "NativeAdsBannerView_IsUserOrganic";
constexpr const char* kStatusKey = "af_status";
constexpr const char* kMediaSourceKey = "media_source";

}  // namespace

void NativeBannerAdView::Init(const std::string& adUnitID, bool bannerNativeOnOff, double bannerNativeSize,
                              std::int64_t bannerNativeRefreshTime, std::int64_t bannerNativeTimeCapping) {
    _adUnitID = adUnitID;
    _bannerNativeOnOff = bannerNativeOnOff;
    _bannerNativeSize = bannerNativeSize;
    _bannerNativeRefreshTime = bannerNativeRefreshTime;
    _bannerNativeTimeCapping = bannerNativeTimeCapping;
    // Runs last because the check reads the switch and the size set above.
    CheckEnableNativeBanner();
}

void NativeBannerAdView::SetupForTest() {
    PrefManager::SetBool(kIsUserOrganic, false);
    CheckEnableNativeBanner();
}

// A user without a verdict counts as organic, which keeps the zone closed.
bool NativeBannerAdView::IsUserOrganic() { return PrefManager::GetBool(kIsUserOrganic, true); }

void NativeBannerAdView::SetConversionData(const std::string& conversionData) {
    try {
        const engine::AttributionTable conversion = engine::IAttributionSdk::ParseCallbackData(conversionData);
        // Data without a status leaves the user unjudged, so a later call can still decide.
        if (!conversion.Has(kStatusKey)) return;
        if (PrefManager::GetInt(kIsCheckedUserOrganic, 0) != 1) {
            PrefManager::SetInt(kIsCheckedUserOrganic, 1);
            bool organic = true;
            // The user counts as paid only if the media source is in NonOrganicSources. A missing
            // or unlisted source leaves the user organic.
            if (const auto source = conversion.Text(kMediaSourceKey))
                organic = !AppsFlyerManager::NonOrganicSources.contains(*source);
            PrefManager::SetBool(kIsUserOrganic, organic);
            engine::PrefStore::Current().Save();
        }
        // Also runs when the verdict is an old one, since the switch may have been set since the
        // last check.
        CheckEnableNativeBanner();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Failed to process conversion data: ") + e.what(), this);
    }
}

void NativeBannerAdView::CheckEnableNativeBanner() {
    // The flag only ever goes from false to true, so later checks cannot close a zone that was
    // opened.
    if (_isNativeBannerActive) return;
    const bool active = _bannerNativeOnOff && !IsUserOrganic();
    if (active) _isNativeBannerActive = true;
    SetZone(active);
}

// A share outside [0, 1] (or no number at all) would send the plug-in a negative height or one
// that cannot be held in an int; the zone never reaches beyond the screen.
int NativeBannerAdView::ZoneHeight() const {
    const double screen = engine::ui::Screen::Height();
    const double height = _bannerNativeSize * screen;
    // An infinite share gives the full screen if positive and 0 if negative. NaN fails the > 0
    // test and gives 0 as well.
    if (!std::isfinite(height)) return _bannerNativeSize > 0 ? static_cast<int>(screen) : 0;
    // On a 1920 pixel screen, 0.25 gives 480, 1.5 is cut to 1920 and -0.2 becomes 0. The cast
    // drops any fraction.
    return static_cast<int>(std::clamp(height, 0.0, screen));
}

void NativeBannerAdView::SetZone(bool isVisible) {
    NativeBannerController* controller = NativeBannerController::I();
    // Tested before the Java objects are used. Without a plug-in nothing is sent or kept for
    // later.
    if (!controller || !controller->HasPlugin()) return;
    controller->AdManager().Call("setZone", controller->Activity(), ZoneHeight());
    controller->AdManager().Call("setZoneView", controller->Activity(), isVisible);
}

engine::JavaObject* NativeBannerAdView::Activity() const {
    NativeBannerController* controller = NativeBannerController::I();
    return controller ? &controller->Activity() : nullptr;
}

engine::JavaObject* NativeBannerAdView::AdManager() const {
    NativeBannerController* controller = NativeBannerController::I();
    return controller ? &controller->AdManager() : nullptr;
}

double NativeBannerAdView::RefreshSeconds() const {
    return static_cast<double>(std::max<std::int64_t>(0, _bannerNativeRefreshTime));
}

void NativeBannerAdView::OnEnable() { StartRoutine(RequestLoop()); }

// Game time, so the requests pause with the game; a new enabling waits out what is left of the
// interval since the last request, and the first request of a run goes out at once.
engine::Routine NativeBannerAdView::RequestLoop() {
    // With a 60 second interval, a last request at 100 and the time now 130, the wait is 30. The
    // starting value -999 gives -999 + 60 - 5 = -944 at time 5, so no wait.
    const double wait = static_cast<double>(_timeRequestNative) + RefreshSeconds() - engine::Time::GameTime();
    if (wait > 0) co_await engine::WaitGameSeconds(wait);
    while (true) {
        RequestNativeAd();
        // The interval is read anew each round, so a value set by Init applies from the next wait
        // on.
        co_await engine::WaitGameSeconds(RefreshSeconds());
    }
}

void NativeBannerAdView::RequestNativeAd() {
    // Stamped even when no plug-in is there to ask, so a skipped request also uses up its
    // interval.
    _timeRequestNative = engine::Time::GameTime();
    NativeBannerController* controller = NativeBannerController::I();
    if (controller && controller->HasPlugin())
        controller->AdManager().Call("loadNativeAd", controller->Activity(), _adUnitID);
}
