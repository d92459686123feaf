#pragma once
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/sdk/MobileAdsNativeAd.h"
#include "engine/sdk/MobileAdsScript.h"
#include "engine/sdk/SdkCallLog.h"

namespace engine {

// Loads native ads for one unit. The real network answers on a worker thread; this one, like
// every stand-in, answers on the main thread in the SDK tick. A load scripted to answer with
// neither ad nor error stays silent. Made by the network with std::make_shared.
class MobileAdsNativeLoader : public std::enable_shared_from_this<MobileAdsNativeLoader> {
public:
    MobileAdsNativeLoader(std::string adUnitId, MobileAdsScriptSource scripts, std::shared_ptr<SdkCallLog> log);

    void LoadAd(const MobileAdsRequest& request);
    const std::string& AdUnitId() const { return _adUnitId; }
    int LoadAttempts() const { return _attempts; }

    Event<void(const std::shared_ptr<MobileAdsNativeAd>&)> OnNativeAdLoaded;
    Event<void(const MobileAdsError&)> OnAdFailedToLoad;
    Event<void()> OnNativeAdClicked;

private:
    friend class MobileAdsNativeAd;
    void RaiseClicked();
    std::string _adUnitId;
    MobileAdsScriptSource _scripts;
    std::shared_ptr<SdkCallLog> _log;
    int _attempts = 0;
};

}  // namespace engine
