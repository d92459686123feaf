#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/object/Script.h"
#include "engine/sdk/MobileAdsBannerView.h"
#include "engine/sdk/MobileAdsTypes.h"

// One banner view of the second ad network (the collapsible banner or the medium rectangle):
// creates, loads, shows, hides and destroys it, logs its events and reports what it earns.
// A loaded view stays hidden until ShowBanner.
class AdmobBannerLoader : public engine::Script {
    RINGLET_TYPE(AdmobBannerLoader, engine::Script)
public:
    void CreateBannerView(engine::MobileAdsSize adSize, engine::MobileAdsPosition adPosition);
    void LoadBanner(engine::MobileAdsSize adSize, engine::MobileAdsPosition adPosition, bool isCollapsible);
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void SetID(const std::string& id) { _bannerAdUnitId = id; }
    const std::string& BannerAdUnitId() const { return _bannerAdUnitId; }
    // Whether the ad in the view is a collapsible one; false without a view.
    bool IsCollapsible() const;
    bool HasView() const { return static_cast<bool>(_bannerView); }

    std::function<void()> OnLoadFail;
    std::function<void()> OnLoadSuccess;

protected:
    void OnDestroy() override;

private:
    void ListenToAdEvents();
    void OnBannerAdLoaded();
    void OnBannerAdLoadFailed(const engine::MobileAdsError& error);
    void OnAdPaid(const engine::MobileAdsAdValue& adValue);

    std::string _bannerAdUnitId;
    std::shared_ptr<engine::MobileAdsBannerView> _bannerView;
};
