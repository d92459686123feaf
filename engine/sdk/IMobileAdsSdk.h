#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/sdk/MobileAdsBannerView.h"
#include "engine/sdk/MobileAdsFullScreenAd.h"
#include "engine/sdk/MobileAdsNativeLoader.h"
#include "engine/sdk/MobileAdsTypes.h"

namespace engine {

// A full-screen load's answer. Ad and error may both be none.
using MobileAdsLoadCallback =
    Delegate<void(std::shared_ptr<MobileAdsFullScreenAd> ad, std::optional<MobileAdsError> error)>;

// The second ad network as the app calls it. Answers arrive on the main thread; a callback bound
// to an engine object that died is skipped.
class IMobileAdsSdk {
public:
    virtual ~IMobileAdsSdk() = default;

    virtual void SetRequestConfiguration(const MobileAdsRequestConfiguration& configuration) = 0;
    // Answers always come on the main thread here; the flag is kept so a test can see it was set.
    virtual void SetRaiseAdEventsOnMainThread(bool value) = 0;
    // An option of the other phone platform; kept, without effect.
    virtual void SetIosAppPauseOnBackground(bool value) = 0;
    // The status lists each adapter; it may be none (the start failed).
    virtual void Initialize(Delegate<void(std::optional<MobileAdsInitStatus> status)> done) = 0;
    virtual void OpenAdInspector(Delegate<void(std::optional<MobileAdsError> error)> done) = 0;

    virtual void LoadInterstitial(const std::string& adUnitId, const MobileAdsRequest& request,
                                  MobileAdsLoadCallback done) = 0;
    virtual void LoadRewarded(const std::string& adUnitId, const MobileAdsRequest& request,
                              MobileAdsLoadCallback done) = 0;
    virtual void LoadAppOpen(const std::string& adUnitId, const MobileAdsRequest& request,
                             MobileAdsLoadCallback done) = 0;

    virtual std::shared_ptr<MobileAdsBannerView> CreateBannerView(const std::string& adUnitId, MobileAdsSize size,
                                                                  MobileAdsPosition position) = 0;
    virtual std::shared_ptr<MobileAdsNativeLoader> CreateNativeAdLoader(const std::string& adUnitId) = 0;
};

}  // namespace engine
