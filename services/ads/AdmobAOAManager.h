#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/object/Script.h"
#include "engine/sdk/MobileAdsFullScreenAd.h"

// Loads, keeps and shows the one app-open ad of the second network; a loaded ad is usable for
// four hours.
class AdmobAOAManager : public engine::Script {
    RINGLET_TYPE(AdmobAOAManager, engine::Script)
public:
    static AdmobAOAManager* I();
    static constexpr double TIMEOUT_HOURS = 4;

    std::optional<std::string> GetID() const;
    void LoadAd();
    bool IsReadyToShow() const;
    void ShowAd();
    void DestroyAd();
    void LogResponseInfo() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Subscribe(const std::shared_ptr<engine::MobileAdsFullScreenAd>& ad);

    engine::DateTime _expireTime;  // local time
    std::shared_ptr<engine::MobileAdsFullScreenAd> _appOpenAd;
};
