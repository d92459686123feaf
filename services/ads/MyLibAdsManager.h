#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/core/AdsProviderSettings.h"
#include "foundation/core/MonoSingleton.h"
#include "services/ads/EnumAdsType.h"
#include "services/ads/IAdsProvider.h"

namespace MyLib {

// The in-house, provider-neutral ad facade: it would pick among ad providers by their settings'
// priorities. The app's own ad paths do not go through it. The candidates are the providers
// whose interstitial priority is above 0, in the order they were added; with none, every call
// shows nothing and warns, and a waiting caller hears `false`.
class AdsManager : public MonoSingleton<AdsManager> {
    RINGLET_TYPE(AdsManager, MonoSingleton<AdsManager>)
public:
    static constexpr const char* kConsentActiveKey = "ConsentActive";

    // The stored consent switch (false until set) and whether it was ever set.
    static bool ConsentActive();
    static void ConsentActive(bool value);
    static bool HaveSetupConsent();

    // The single instance's switch (false without an instance).
    static bool OpenAds();
    static void OpenAds(bool value);

    static void ShowBanner();
    static void HideBanner();
    static void ShowInterstitial(const std::string& interstitialType, IAdsProvider::Completed completed);
    static void ShowReward(const std::string& rewardType, IAdsProvider::Completed completed);
    static void ShowOpen(IAdsProvider::Completed completed);
    // The provider for the format: the first candidate that has it available, else the last
    // candidate; for None the first candidate as it is. None when there is no candidate.
    static IAdsProvider* GetAdsPriority(EnumAdsType adsType);

    // How to hide the banner shown last; none while no banner is shown.
    static std::function<void()> HideBannerAction;

    void Init() {}
    bool Initialized() const { return _initialized; }
    void Initialized(bool value) { _initialized = value; }
    // Adds a provider with its settings, or replaces the settings of one already added.
    void AddProvider(std::shared_ptr<IAdsProvider> provider, const AdsProviderSettings& settings);

private:
    std::vector<std::shared_ptr<IAdsProvider>> Candidates() const;
    // The provider of GetAdsPriority; none with a warning naming `what` was to be shown.
    static std::shared_ptr<IAdsProvider> Pick(EnumAdsType adsType, const char* what);

    bool _enableAds = false;
    bool _openAds = false;
    bool _initialized = false;
    // In the order of adding.
    std::vector<std::pair<std::shared_ptr<IAdsProvider>, AdsProviderSettings>> _providerVsSettings;
};

}  // namespace MyLib
