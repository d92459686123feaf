#pragma once
#include <string>

// The ad units of both networks that are no remote values, read from the host's settings. The
// placeholders stand for a development build's units; a real build sets its own in its settings.
//
//   "ads/interstitialUnit"            mediation interstitial          "dev-mediation-interstitial"
//   "ads/rewardedUnit"                mediation rewarded ad           "dev-mediation-rewarded"
//   "ads/admobInterstitialUnit"       second network's interstitial   "dev-mobileads-interstitial"
//   "ads/admobNormalInterstitialUnit" its alternative interstitial    "dev-mobileads-interstitial-normal"
//   "ads/admobRewardedUnit"           second network's rewarded ad    "dev-mobileads-rewarded"
//   "ads/bannerUnit"                  mediation banner                "dev-mediation-banner"
//   "ads/admobCollapsibleUnit"        second network's collapsible    "dev-mobileads-collapsible-banner"
//                                     banner, until remote configuration names one
//   "ads/admobMrecUnit"               second network's medium rect.   "dev-mobileads-mrec"
class AdUnitIds {
public:
    struct Unit {
        const char* setting;
        const char* placeholder;
    };
    static constexpr Unit kInterstitial{"ads/interstitialUnit", "dev-mediation-interstitial"};
    static constexpr Unit kRewarded{"ads/rewardedUnit", "dev-mediation-rewarded"};
    static constexpr Unit kAdmobInterstitial{"ads/admobInterstitialUnit", "dev-mobileads-interstitial"};
    static constexpr Unit kAdmobNormalInterstitial{"ads/admobNormalInterstitialUnit",
                                                   "dev-mobileads-interstitial-normal"};
    static constexpr Unit kAdmobRewarded{"ads/admobRewardedUnit", "dev-mobileads-rewarded"};
    static constexpr Unit kBanner{"ads/bannerUnit", "dev-mediation-banner"};
    static constexpr Unit kAdmobCollapsible{"ads/admobCollapsibleUnit", "dev-mobileads-collapsible-banner"};
    static constexpr Unit kAdmobMrec{"ads/admobMrecUnit", "dev-mobileads-mrec"};

    // The unit of the settings, or its placeholder when the settings have none.
    static std::string Get(const Unit& unit);
};
