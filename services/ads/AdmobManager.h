#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/loop/Routine.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Script.h"
#include "engine/sdk/MobileAdsFullScreenAd.h"
#include "engine/sdk/MobileAdsTypes.h"
#include "services/ads/AdmobBannerLoader.h"

// The second ad network's side: backfill interstitials and rewarded ads, the loading sequence's
// first interstitial, and the revenue reports of its paid events. Idle until Init, which runs
// once the network has started.
class AdmobManager : public engine::Script {
    RINGLET_TYPE(AdmobManager, engine::Script)
public:
    static AdmobManager* Instance();

    void Init();
    // ---- Interstitials ----
    void LoadInterstitial();
    void DestroyInterstitial();
    bool IsCanShowInterstitial() const;
    void ShowInterstitial(std::function<void()> actionDone, const std::string& placement, bool ignoreCapping = false);
    void ChangeInterstitailToNormalID();
    // ---- Rewarded ads ----
    void LoadRewarded();
    void DestroyRewarded();
    void ShowRewarded(std::function<void()> callBack, const std::string& placement);
    // ---- Revenue of a paid event; responseInfo is none when the payer gives none ----
    static void LogAdRevenueAdmob(const engine::MobileAdsAdValue& adValue,
                                  const std::optional<engine::MobileAdsResponseInfo>& responseInfo);

    // ---- Banners and medium rectangles (AdmobManagerBanner.cpp) ----
    // Complete, though no screen asks for them: the bottom ad zone uses the mediation network.
    // The collapsible banner refreshes on its own while it shows; the native banner of the ads
    // manager stands in whenever it has no ad.
    void ShowBanner();
    void HideBanner();
    void ReloadBanner();
    void ShowMREC(engine::MobileAdsPosition adPosition);
    void ShowMREC();
    void HideMREC();
    bool IsMrecLoaded = false;
    bool IsMrecShow = false;
    // Raised by every ShowMREC that shows; nothing subscribes.
    static engine::Event<void()> OnShowMREC;

    // Reads and writes the ads manager's back-to-game flag.
    bool IsCanShowAOAWhenBackToGame() const;
    void SetIsCanShowAOAWhenBackToGame(bool value);

    std::string InterstitialAdUnitId;

protected:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnInterstitialLoadAnswer(std::shared_ptr<engine::MobileAdsFullScreenAd> ad,
                                  std::optional<engine::MobileAdsError> error);
    void OnRewardedLoadAnswer(std::shared_ptr<engine::MobileAdsFullScreenAd> ad,
                              std::optional<engine::MobileAdsError> error);
    void SubscribeInterstitial(const std::shared_ptr<engine::MobileAdsFullScreenAd>& ad);
    void SubscribeRewarded(const std::shared_ptr<engine::MobileAdsFullScreenAd>& ad);
    // Ends the shown interstitial's request; a close restarts this network's capping clock.
    void EndInterstitial(bool closed);
    // The two banner loaders of this object, made when it is created (AdmobManagerBanner.cpp).
    void CreateBannerLoaders();
    // The collapsible banner's unit as remote configuration names it.
    void ReadRemoteBannerUnit();
    void InitBanners();
    void ShowBannerCustomRefresh();
    engine::Routine IE_ShowBannerCustomRefresh();
    engine::Routine IE_DelayShowMaxBanner(bool isCollapsible);
    void OnCollapsibleLoadFail();
    void OnCollapsibleLoadSuccess();
    // The analytics name of an interstitial moment ("call_show", ...) under the unit in use.
    std::string IntersStep(const char* moment) const;

    std::shared_ptr<engine::MobileAdsFullScreenAd> _interstitialAd;
    std::shared_ptr<engine::MobileAdsFullScreenAd> _rewardedAd;
    bool _isInitialized = false;
    // Engaged while an interstitial of a request is open, even when the request gave no callback.
    std::optional<std::function<void()>> _callBackInters;
    int _interstitialRetryAttempt = 0;
    int _rewardedRetryAttempt = 0;
    float _timeCloseAds = -999;
    std::string _intersPlacement;
    std::string _rewardPlacement;
    bool _isInterstitialNormal = false;
    engine::Ref<engine::SceneObject> _bannerZone;
    engine::Ref<AdmobBannerLoader> _collapsibleBannerLoader;
    engine::Ref<AdmobBannerLoader> _mrecBannerLoader;
    bool _isBannerShowing = false;
    bool _isCollapsibleShow = false;
    engine::MobileAdsPosition _lastMrecPosition = engine::MobileAdsPosition::Bottom;
};
