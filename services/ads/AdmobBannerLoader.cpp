/*
 * Wraps one banner view and turns its events into log lines, callbacks and revenue reports.
 * LoadBanner creates the view on first use, requests an ad and hides the view; ShowBanner and
 * HideBanner then only switch its visibility. The unit id must be set before the view is created,
 * and the view is reused by later loads until DestroyBanner drops it. Showing, hiding and
 * destroying without a view do nothing.
 */
#include "services/ads/AdmobBannerLoader.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/sdk/MobileAdsSdk.h"
#include "services/ads/AdmobManager.h"

RINGLET_DEFINE_TYPE(AdmobBannerLoader, "AdmobBannerLoader") {
    type.Field("_bannerAdUnitId", &AdmobBannerLoader::_bannerAdUnitId);
}

using engine::Log;

void AdmobBannerLoader::CreateBannerView(engine::MobileAdsSize adSize, engine::MobileAdsPosition adPosition) {
    Log::Info("Creating banner view : " + _bannerAdUnitId, this);
    // Drops any earlier view first, so the loader never holds two.
    DestroyBanner();
    // The id is bound to the view here. A SetID call after this has no effect on the existing
    // view, only on the next one created.
    _bannerView = engine::MobileAdsSdk::Current().CreateBannerView(_bannerAdUnitId, adSize, adPosition);
    // Subscribed before LoadBanner sends the request, so the load answer finds its handlers in
    // place.
    ListenToAdEvents();
    Log::Info("Banner view created.", this);
}

void AdmobBannerLoader::LoadBanner(engine::MobileAdsSize adSize, engine::MobileAdsPosition adPosition,
                                   bool isCollapsible) {
    // An existing view keeps its size and position: the arguments count only when a view is
    // created. To change them, call DestroyBanner or CreateBannerView first.
    if (!_bannerView) CreateBannerView(adSize, adPosition);
    engine::MobileAdsRequest request;
    if (isCollapsible) request.extras["collapsible"] = "bottom";
    Log::Info("Loading banner ad.", this);
    _bannerView->LoadAd(request);
    // Hiding on each load also covers a reload: a banner that was visible disappears until
    // ShowBanner is called again.
    _bannerView->Hide();
}

void AdmobBannerLoader::ShowBanner() {
    if (!_bannerView) return;
    Log::Info("Showing banner view.", this);
    _bannerView->Show();
}

void AdmobBannerLoader::HideBanner() {
    if (!_bannerView) return;
    Log::Info("Hiding banner view.", this);
    _bannerView->Hide();
}

void AdmobBannerLoader::DestroyBanner() {
    if (!_bannerView) return;
    Log::Info("Destroying banner view.", this);
    _bannerView->Destroy();
    _bannerView.reset();
}

bool AdmobBannerLoader::IsCollapsible() const { return _bannerView && _bannerView->IsCollapsible(); }

// A view outlives no loader: it would go on earning for nobody.
void AdmobBannerLoader::OnDestroy() { DestroyBanner(); }

void AdmobBannerLoader::ListenToAdEvents() {
    engine::MobileAdsBannerView& view = *_bannerView;
    view.OnBannerAdLoaded += engine::Delegate<void()>::Bind(this, &AdmobBannerLoader::OnBannerAdLoaded);
    view.OnBannerAdLoadFailed +=
        engine::Delegate<void(const engine::MobileAdsError&)>::Bind(this, &AdmobBannerLoader::OnBannerAdLoadFailed);
    view.OnAdPaid += engine::Delegate<void(const engine::MobileAdsAdValue&)>::Bind(this, &AdmobBannerLoader::OnAdPaid);
    view.OnAdImpressionRecorded += [this] { Log::Info("Banner view recorded an impression.", this); };
    view.OnAdClicked += [this] { Log::Info("Banner view was clicked.", this); };
    view.OnAdFullScreenContentOpened += [this] { Log::Info("Banner view full screen content opened.", this); };
    view.OnAdFullScreenContentClosed += [this] { Log::Info("Banner view full screen content closed.", this); };
}

void AdmobBannerLoader::OnBannerAdLoaded() {
    // The conditional yields a temporary copy, not a reference into the view; binding it to a
    // const reference keeps it alive to the end of the method.
    const auto& response = _bannerView ? _bannerView->GetResponseInfo() : std::nullopt;
    Log::Info("Banner view loaded an ad with response : " + (response ? response->ToString() : std::string("none")), this);
    if (OnLoadSuccess) OnLoadSuccess();
}

void AdmobBannerLoader::OnBannerAdLoadFailed(const engine::MobileAdsError& error) {
    Log::Error("Banner view failed to load an ad with error : " + error.ToString(), this);
    // The view is kept and nothing is retried here; whoever set OnLoadFail decides whether to call
    // LoadBanner again.
    if (OnLoadFail) OnLoadFail();
}

void AdmobBannerLoader::OnAdPaid(const engine::MobileAdsAdValue& adValue) {
    Log::Info(engine::Format("Banner view paid {0} {1}.", static_cast<long long>(adValue.valueMicros), adValue.currencyCode),
              this);
    AdmobManager::LogAdRevenueAdmob(adValue, _bannerView ? _bannerView->GetResponseInfo() : std::nullopt);
}
