/*
 * Shows the collapsible banner and the medium rectangle, with the ads manager's native banner
 * standing in for the first. ShowBanner starts a routine that requests a new banner after each
 * remote interval; the loader's answers then decide which banner is on screen, and
 * _isCollapsibleShow records that choice. A successful load also starts a timer that ends with the
 * native banner again. _isBannerShowing says that a banner is wanted, so answers arriving after
 * HideBanner are dropped. CreateBannerLoaders must run before InitBanners, which attaches
 * callbacks only to loaders that exist.
 */
#include "engine/core/StaticReset.h"
#include "engine/loop/Routine.h"
#include "engine/object/SceneObject.h"
#include "services/ads/AdUnitIds.h"
#include "services/ads/AdmobManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsRemote.h"

engine::Event<void()> AdmobManager::OnShowMREC;

namespace {

// The comma expression is there to run Register during static initialisation; the registered reset
// drops subscribers that a static event would otherwise keep.
[[maybe_unused]] const bool kStaticsReset = (engine::StaticReset::Register([] { AdmobManager::OnShowMREC.Clear(); }), true);

void ShowNativeBanner() {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner();
}

void HideNativeBanner() {
    if (AdsManager* ads = AdsManager::Instance()) ads->HideBanner();
}

bool IsMediationMrecShown() {
    const AdsManager* ads = AdsManager::Instance();
    return ads && ads->IsMrecShow();
}

bool MayShowMrec() { return !AdsManager::IsRemoveAds() && AdsRemote::IsOn(EnumRemoteVariable::mrec_ad_on_off); }

void SetActive(const engine::Ref<engine::SceneObject>& go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace

void AdmobManager::CreateBannerLoaders() {
    _collapsibleBannerLoader = Owner()->AddComponent<AdmobBannerLoader>();
    _collapsibleBannerLoader->SetID(AdUnitIds::Get(AdUnitIds::kAdmobCollapsible));
    _mrecBannerLoader = Owner()->AddComponent<AdmobBannerLoader>();
    _mrecBannerLoader->SetID(AdUnitIds::Get(AdUnitIds::kAdmobMrec));
}

void AdmobManager::ReadRemoteBannerUnit() {
    const std::string unit = AdsRemote::Text(EnumRemoteVariable::BANNER_AD_UNIT_ID_COLLAPSIBLE);
    // An empty remote text leaves the id from CreateBannerLoaders in place.
    if (_collapsibleBannerLoader && !unit.empty()) _collapsibleBannerLoader->SetID(unit);
}

// The loaders live on this object, so their callbacks never outlive it.
void AdmobManager::InitBanners() {
    _lastMrecPosition = engine::MobileAdsPosition::Bottom;
    if (_collapsibleBannerLoader) {
        _collapsibleBannerLoader->OnLoadFail = [this] { OnCollapsibleLoadFail(); };
        _collapsibleBannerLoader->OnLoadSuccess = [this] { OnCollapsibleLoadSuccess(); };
    }
    if (_mrecBannerLoader) _mrecBannerLoader->OnLoadSuccess = [this] { IsMrecLoaded = true; };
}

void AdmobManager::ShowBanner() {
    if (AdsManager::IsRemoveAds()) return;
    // Set before the refresh starts, because both load callbacks ignore their answer while it is
    // false.
    _isBannerShowing = true;
    ShowBannerCustomRefresh();
    SetActive(_bannerZone, true);
}

// The banner routines are this component's only routines.
void AdmobManager::HideBanner() {
    _isBannerShowing = false;
    // Ends the reload loop and a pending closing timer. That timer tests only _isCollapsibleShow,
    // so left running it could bring the native banner back after the hide.
    StopAllRoutines();
    if (_collapsibleBannerLoader) {
        _collapsibleBannerLoader->HideBanner();
        _collapsibleBannerLoader->DestroyBanner();
    }
    HideNativeBanner();
    SetActive(_bannerZone, false);
}

void AdmobManager::ReloadBanner() {
    if (_isBannerShowing) ShowBannerCustomRefresh();
}

void AdmobManager::ShowBannerCustomRefresh() {
    // Without this stop, each ShowBanner or ReloadBanner would add one more loop of loads beside
    // the old one.
    StopAllRoutines();
    if (AdsRemote::IsOn(EnumRemoteVariable::collapsible_ad_on_off)) StartRoutine(IE_ShowBannerCustomRefresh());
    else ShowNativeBanner();
}

// Real time, so the banner refreshes while the game is paused; a centre medium rectangle keeps
// new banners away.
engine::Routine AdmobManager::IE_ShowBannerCustomRefresh() {
    co_await engine::WaitUntil([this] { return _isInitialized; });
    while (true) {
        // A round that finds the mediation rectangle shown is skipped, and the next check comes a
        // whole interval later.
        if (!IsMediationMrecShown() && _collapsibleBannerLoader) {
            _collapsibleBannerLoader->LoadBanner(
                engine::MobileAdsSize::AnchoredAdaptiveForCurrentOrientation(engine::MobileAdsSize::FullWidth),
                engine::MobileAdsPosition::Bottom, true);
            if (_isCollapsibleShow) _collapsibleBannerLoader->ShowBanner();
        }
        co_await engine::WaitRealSeconds(AdsRemote::Seconds(EnumRemoteVariable::time_refresh_banner));
    }
}

void AdmobManager::OnCollapsibleLoadFail() {
    if (!_isBannerShowing) return;
    _isCollapsibleShow = false;
    _collapsibleBannerLoader->HideBanner();
    ShowNativeBanner();
}

void AdmobManager::OnCollapsibleLoadSuccess() {
    if (!_isBannerShowing) return;
    _isCollapsibleShow = true;
    HideNativeBanner();
    _collapsibleBannerLoader->ShowBanner();
    // Say the refresh interval is 30 seconds, the closing time 20 and the load takes 2: the native
    // banner returns at second 22 and stays until a later load succeeds.
    StartRoutine(IE_DelayShowMaxBanner(_collapsibleBannerLoader->IsCollapsible()));
}

engine::Routine AdmobManager::IE_DelayShowMaxBanner(bool isCollapsible) {
    co_await engine::WaitRealSeconds(AdsRemote::Seconds(isCollapsible ? EnumRemoteVariable::time_auto_close_collap_banner
                                                                      : EnumRemoteVariable::time_auto_close_normal_banner));
    // Whatever cleared the flag during the wait has already shown the native banner.
    if (!_isCollapsibleShow) co_return;
    _isCollapsibleShow = false;
    if (_collapsibleBannerLoader) _collapsibleBannerLoader->DestroyBanner();
    ShowNativeBanner();
}

// A view is loaded for a new position, and also when none was loaded yet: showing then would
// count a rectangle as shown that is not there.
void AdmobManager::ShowMREC(engine::MobileAdsPosition adPosition) {
    if (!MayShowMrec() || !_mrecBannerLoader) return;
    // _lastMrecPosition begins as Bottom, so a first request for Bottom is recognised only by the
    // missing view.
    if (adPosition != _lastMrecPosition || !_mrecBannerLoader->HasView()) {
        _mrecBannerLoader->DestroyBanner();
        _mrecBannerLoader->LoadBanner(engine::MobileAdsSize::MediumRectangle(), adPosition, false);
    }
    _lastMrecPosition = adPosition;
    ShowMREC();
}

void AdmobManager::ShowMREC() {
    if (!MayShowMrec()) return;
    // Handlers run before the view is shown and still read the previous value of IsMrecShow.
    OnShowMREC.Invoke();
    if (_mrecBannerLoader) _mrecBannerLoader->ShowBanner();
    IsMrecShow = true;
}

void AdmobManager::HideMREC() {
    // Hiding does not ask MayShowMrec, so a rectangle can still be taken down once ads are
    // removed.
    IsMrecShow = false;
    if (_mrecBannerLoader) _mrecBannerLoader->HideBanner();
}
