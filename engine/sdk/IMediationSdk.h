#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/sdk/MediationAdEvents.h"
#include "engine/sdk/MediationTypes.h"

namespace engine {

// The mediation ad network as the app calls it. Every event is raised on the main thread.
class IMediationSdk {
public:
    virtual ~IMediationSdk() = default;

    // Starts the network with the key of its own configuration; OnSdkInitialized is raised once
    // per successful start.
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetUserId(const std::string& userId) = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement) = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) = 0;

    virtual void LoadAppOpenAd(const std::string& adUnitId) = 0;
    virtual bool IsAppOpenAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowAppOpenAd(const std::string& adUnitId, const std::string& placement) = 0;

    // Banners load as soon as they are created and stay hidden until shown.
    virtual void CreateBanner(const std::string& adUnitId, MediationBannerPosition position) = 0;
    virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                         const std::string& value) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
    virtual void SetBannerWidth(const std::string& adUnitId, float width) = 0;
    virtual void UpdateBannerPosition(const std::string& adUnitId, MediationBannerPosition position) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;

    // Medium rectangles (300 by 250 density-independent points), the same way.
    virtual void CreateMRec(const std::string& adUnitId, MediationBannerPosition position) = 0;
    virtual void UpdateMRecPosition(const std::string& adUnitId, MediationBannerPosition position) = 0;
    // By the top-left corner in density-independent points.
    virtual void UpdateMRecPosition(const std::string& adUnitId, float x, float y) = 0;
    virtual void ShowMRec(const std::string& adUnitId) = 0;
    virtual void HideMRec(const std::string& adUnitId) = 0;

    Event<void(const MediationSdkConfiguration&)> OnSdkInitialized;
    MediationAdEvents Interstitial;
    MediationAdEvents Rewarded;
    MediationAdEvents AppOpen;
    MediationAdEvents Banner;
    MediationAdEvents MRec;
};

}  // namespace engine
