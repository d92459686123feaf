#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/sdk/MobileAdsScript.h"
#include "engine/sdk/SdkCallLog.h"

namespace engine {

// A loaded interstitial, rewarded or app-open ad of the second network. It can be shown once;
// showing it plays its script (see SdkFullScreenShow), raising its events on the main thread.
// A destroyed ad raises nothing more. Made by the network with std::make_shared.
class MobileAdsFullScreenAd : public std::enable_shared_from_this<MobileAdsFullScreenAd> {
public:
    MobileAdsFullScreenAd(MobileAdsFormat format, std::string adUnitId, MobileAdsLoadScript ad, SdkShowScript show,
                          std::shared_ptr<SdkCallLog> log);

    MobileAdsFormat Format() const { return _format; }
    const std::string& AdUnitId() const { return _adUnitId; }
    bool CanShowAd() const { return !_shown && !_destroyed; }
    void Show();
    // Rewarded ads: the handler runs when the user has earned the reward.
    void Show(Delegate<void(const MobileAdsReward&)> onUserEarnedReward);
    void Destroy();
    bool IsDestroyed() const { return _destroyed; }
    const std::optional<MobileAdsResponseInfo>& GetResponseInfo() const { return _ad.responseInfo; }

    Event<void(const MobileAdsAdValue&)> OnAdPaid;
    Event<void()> OnAdImpressionRecorded;
    Event<void()> OnAdClicked;
    Event<void()> OnAdFullScreenContentOpened;
    Event<void()> OnAdFullScreenContentClosed;
    Event<void(const MobileAdsError&)> OnAdFullScreenContentFailed;

private:
    void OnShowEvent(SdkShowEvent event);
    MobileAdsFormat _format;
    std::string _adUnitId;
    MobileAdsLoadScript _ad;
    SdkShowScript _show;
    std::shared_ptr<SdkCallLog> _log;
    Delegate<void(const MobileAdsReward&)> _onReward;
    bool _shown = false;
    bool _destroyed = false;
};

}  // namespace engine
