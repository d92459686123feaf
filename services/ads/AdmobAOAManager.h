#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/object/Script.h"
#include "engine/sdk/MobileAdsFullScreenAd.h"
#include "engine/sdk/MobileAdsTypes.h"

// Loads, keeps and shows the one app-open ad of the second network. A loaded ad is usable for
// four hours; a load that fails, an ad that fails to open or one that expires is not replaced
// during the run, only a close loads the next one.
class AdmobAOAManager : public engine::Script {
    RINGLET_TYPE(AdmobAOAManager, engine::Script)
public:
    // The component, once created; none before.
    static AdmobAOAManager* I();
    // How long a loaded ad stays usable.
    static constexpr engine::TimeSpan TIMEOUT{4LL * 3600 * engine::TimeSpan::kTicksPerSecond};

    // The remote app-open unit; none when remote configuration has no text for it.
    std::optional<std::string> GetID() const;
    void LoadAd();
    // An ad is loaded, the network can show it, and it has not expired (local time).
    bool IsReadyToShow() const;
    void ShowAd();
    void DestroyAd();
    void LogResponseInfo() const;

protected:
    void OnCreate() override;

private:
    void OnAdLoaded(std::shared_ptr<engine::MobileAdsFullScreenAd> ad, std::optional<engine::MobileAdsError> error);
    void Subscribe(const std::shared_ptr<engine::MobileAdsFullScreenAd>& ad);
    void OnAdPaid(const engine::MobileAdsAdValue& adValue);
    void OnAdFullScreenContentClosed();
    void OnAdFullScreenContentFailed(const engine::MobileAdsError& error);

    engine::DateTime _expireTime;  // local time
    std::shared_ptr<engine::MobileAdsFullScreenAd> _appOpenAd;
};
