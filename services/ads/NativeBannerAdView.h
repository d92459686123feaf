#pragma once
#include <cstdint>
#include <string>

#include "engine/device/JavaObject.h"
#include "engine/loop/Routine.h"
#include "engine/object/Script.h"

// The native-banner overlay's settings and its own rules: it asks the plug-in for a new ad every
// refresh interval while it is enabled, and opens the overlay's zone only for a user it judged
// paid from the first conversion data, while the remote switch is on. Once open, the zone stays
// open for the run (apart from the pause after a click). Its scene object is active exactly while
// the banner is meant to show.
class NativeBannerAdView : public engine::Script {
    RINGLET_TYPE(NativeBannerAdView, engine::Script)
public:
    // Sets the five settings and runs the activation check.
    void Init(const std::string& adUnitID, bool bannerNativeOnOff, double bannerNativeSize,
              std::int64_t bannerNativeRefreshTime, std::int64_t bannerNativeTimeCapping);
    // Stores the user as paid and runs the activation check.
    void SetupForTest();
    // Decides once, for good, from conversion data with "af_status", whether the user is organic.
    void SetConversionData(const std::string& conversionData);
    void CheckEnableNativeBanner();

    // Sends the zone's height and whether the zone is in use to the plug-in.
    void SetZone(bool isVisible);
    // The zone's height: its share of the screen height, in whole pixels.
    int ZoneHeight() const;

    bool IsNativeBannerActive() const { return _isNativeBannerActive; }
    std::int64_t BannerNativeTimeCapping() const { return _bannerNativeTimeCapping; }
    // The controller's Java objects; none without a controller.
    engine::JavaObject* Activity() const;
    engine::JavaObject* AdManager() const;

    // "NativeAdsBannerView_IsUserOrganic" of the preference store: true only for a stored 1.
    static bool IsUserOrganic();

protected:
    void OnEnable() override;

private:
    engine::Routine RequestLoop();
    void RequestNativeAd();
    // Refresh interval in seconds, never below 0.
    double RefreshSeconds() const;

    float _timeRequestNative = -999;
    std::string _adUnitID;
    double _bannerNativeSize = 0;
    std::int64_t _bannerNativeRefreshTime = 0;
    std::int64_t _bannerNativeTimeCapping = 0;
    bool _bannerNativeOnOff = false;
    bool _isNativeBannerActive = false;
};
