#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "engine/object/Script.h"
#include "engine/sdk/MediationTypes.h"
#include "foundation/core/AdsGate.h"

// The app's one entry point for ads: it starts the mediation network once consent allows,
// counts the app's starts, and shows interstitial, rewarded and app-open ads under the remote
// rules for organic and paid users. It installs itself as the foundation's ads gate.
class AdsManager : public engine::Script, public IAdsGate {
    RINGLET_TYPE(AdsManager, engine::Script)
public:
    // Which mediation formats are set up once the network is ready (AOA is not read).
    enum class TypeAds { Banner = 1, Inters = 2, Rewarded = 4, Mrec = 8, AOA = 16 };

    static AdsManager* Instance();

    // ---- Start and stored counters ----
    void Init();
    int CountOpenGame() override;
    void SetCountOpenGame(int value);
    static bool IsRemoveAds();
    void RemoveAds();
    void ResetRemoveAds();
    void TryToReInit();
    bool CheckInternet() const;
    void ShowMessage(const std::string& msg);

    // ---- Interstitials ----
    // actionDone runs exactly once: at once when no ad shows, else when the ad closed or failed.
    void ShowInterstitial(std::function<void()> actionDone, const std::string& placement,
                          bool ignoreCapping = false);
    void LoadInterstitial();

    // ---- Rewarded ads ----
    // callBack runs only when the user earned the reward.
    void ShowRewarded(std::function<void()> callBack, const std::string& placement);
    void LoadRewardedAd();

    // ---- App-open ads ----
    bool IsCanShowAOA() override;
    void ShowAOA(bool isFirstTime) override;
    bool IsCanShowAOAInGame();
    bool IsEnoughCappingAOA();
    bool IsCanShowAOAWhenBackToGame() const { return _isCanShowAOAWhenBackToGame; }
    void SetIsCanShowAOAWhenBackToGame(bool value) { _isCanShowAOAWhenBackToGame = value; }
    engine::DateTime TimeCloseAOA() const { return _timeCloseAOA; }
    void SetTimeCloseAOA(engine::DateTime utc) { _timeCloseAOA = utc; }
    void InitializeAppOpen();
    void ShowAppOpen();

    // ---- Banners and medium rectangles (AdsManagerBanner.cpp) ----
    // What shows at the bottom is the native-banner overlay; the mediation banner is created but
    // never shown. Show operations keep to the remote switch and remove-ads; hides always act.
    void ShowBanner();
    void HideBanner();
    void ShowBanner(engine::MediationBannerPosition viewPosition);
    void LoadBanner();
    // The remote "MAX_MREC_AD_UNIT_ID".
    static std::string MrecAdUnitId();
    bool IsMrecLoaded() const { return _isMrecLoaded; }
    // True between an effective ShowMRec and the next HideMRec.
    bool IsMrecShow() const { return _isMrecShow; }
    void LoadMREC();
    // Moves the medium rectangle to a point in pixels (its top-left corner), then shows it.
    void ShowMRec(engine::Vector2 pixelPosition);
    void ShowMRec(engine::MediationBannerPosition viewPosition);
    void ShowMRec();
    void HideMRec();
    // 300 by 250 density-independent points in pixels.
    static engine::Vector2 GetMRecPixelSize();
    // Raised by every ShowMRec that shows.
    static engine::Event<void()> OnShowMREC;

protected:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    void OnAppPause(bool paused) override;

private:
    // Mediation network events (AdsManager.cpp, AdsManagerRewarded.cpp, AdsManagerRevenue.cpp).
    void OnMediationInitialized(const engine::MediationSdkConfiguration& configuration);
    void OnAdRevenuePaid(const std::string& adUnitId, const engine::AdDetails& info);
    void OnInterstitialLoaded(const std::string& adUnitId, const engine::AdDetails& info);
    void OnInterstitialLoadFailed(const std::string& adUnitId, const engine::AdFailure& error);
    void OnInterstitialDisplayed(const std::string& adUnitId, const engine::AdDetails& info);
    void OnInterstitialDisplayFailed(const std::string& adUnitId, const engine::AdFailure& error,
                                     const engine::AdDetails& info);
    void OnInterstitialHidden(const std::string& adUnitId, const engine::AdDetails& info);
    void SetUpRewarded();
    void OnRewardedLoaded(const std::string& adUnitId, const engine::AdDetails& info);
    void OnRewardedLoadFailed(const std::string& adUnitId, const engine::AdFailure& error);
    void OnRewardedDisplayed(const std::string& adUnitId, const engine::AdDetails& info);
    void OnRewardedDisplayFailed(const std::string& adUnitId, const engine::AdFailure& error,
                                 const engine::AdDetails& info);
    void OnRewardedClicked(const std::string& adUnitId, const engine::AdDetails& info);
    void OnRewardedReceivedReward(const std::string& adUnitId, const engine::MediationReward& reward,
                                  const engine::AdDetails& info);
    void OnRewardedHidden(const std::string& adUnitId, const engine::AdDetails& info);
    void SubscribeInterstitial();
    // Ends the open mediation interstitial's request; its callback runs last, so a request it
    // makes finds the manager's state already settled.
    void EndInterstitial(bool closed);
    bool Has(TypeAds format) const { return (_typeAds & static_cast<int>(format)) != 0; }
    void SetUpBanner();
    void SetUpMRec();
    void OnMRecLoaded(const std::string& adUnitId, const engine::AdDetails& info);
    // The return-to-game routine of app-open ads (AdsManagerAppOpen.cpp).
    engine::Routine IE_ShowLoadingBackToGame();

    int _typeAds = static_cast<int>(TypeAds::Inters) | static_cast<int>(TypeAds::Rewarded);
    bool _isShowBannerOnLoad = false;
    engine::MediationBannerPosition _defaultBannerPosition = engine::MediationBannerPosition::BottomCenter;
    engine::MediationBannerPosition _defaultMRECPosition = engine::MediationBannerPosition::Centered;
    bool _isUseAdmobIntersBackFill = false;
    bool _isUseAdmobRewardBackFill = false;
    std::function<void()> _callBackReward;
    // Engaged while a mediation interstitial of a request is open, even when the request gave
    // no callback: a second request meanwhile shows nothing.
    std::optional<std::function<void()>> _callBackInters;
    int _interstitialRetryAttempt = 0;
    int _rewardedRetryAttempt = 0;
    engine::DateTime _timeStartPause;
    float _timeCloseAds = -999;
    bool _isCanShowAOAWhenBackToGame = true;
    bool _isMrecLoaded = false;
    bool _isMrecShow = false;
    std::string _intersPlacement;
    std::string _rewardPlacement;
    bool _isShowLoadingBackToGame = false;
    engine::DateTime _timeCloseAOA;
    bool _isCallInit = false;
};
