/*
 * Answers native ad loads and forwards clicks for one ad unit. Each LoadAd draws a script at once
 * and queues its own answer, so overlapping loads are all answered, unlike those of a banner view.
 * Loaded ads get a weak pointer back to the loader and use it to call RaiseClicked.
 */
#include "engine/sdk/MobileAdsNativeLoader.h"

#include "engine/sdk/SdkScheduler.h"

namespace engine {

MobileAdsNativeLoader::MobileAdsNativeLoader(std::string adUnitId, MobileAdsScriptSource scripts,
                                             std::shared_ptr<SdkCallLog> log)
    : _adUnitId(std::move(adUnitId)), _scripts(std::move(scripts)), _log(std::move(log)) {}

void MobileAdsNativeLoader::LoadAd(const MobileAdsRequest& request) {
    (void)request;
    _log->Call("NativeLoadAd", {_adUnitId});
    ++_attempts;
    MobileAdsLoadScript script = _scripts ? _scripts(_adUnitId) : MobileAdsLoadScript{};
    SdkDelay delay = script.delay;
    std::weak_ptr<MobileAdsNativeLoader> weak = weak_from_this();
    SdkScheduler::Schedule(delay, [weak, script = std::move(script)] {
        auto self = weak.lock();
        if (!self) return;
        switch (script.outcome) {
            case MobileAdsLoadOutcome::Ad: {
                // This local pointer is the loader's only hold on the ad, so a handler that wants
                // to keep the ad must copy the shared pointer.
                auto ad = std::make_shared<MobileAdsNativeAd>(self->_adUnitId, script.native, script.responseInfo,
                                                              weak, self->_log);
                self->_log->Callback("OnNativeAdLoaded", {self->_adUnitId});
                self->OnNativeAdLoaded.Invoke(ad);
                break;
            }
            case MobileAdsLoadOutcome::Error:
                self->_log->Callback("OnAdFailedToLoad", {self->_adUnitId});
                self->OnAdFailedToLoad.Invoke(script.error);
                break;
            case MobileAdsLoadOutcome::Neither:
                self->_log->Note("NativeLoadUnanswered", {self->_adUnitId});
                break;
        }
    });
}

// Queued rather than raised directly, so Click returns before the handlers run. The event carries
// no ad, so handlers cannot tell from it which of several ads was tapped.
void MobileAdsNativeLoader::RaiseClicked() {
    std::weak_ptr<MobileAdsNativeLoader> weak = weak_from_this();
    SdkScheduler::Schedule({}, [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->_log->Callback("OnNativeAdClicked", {self->_adUnitId});
        self->OnNativeAdClicked.Invoke();
    });
}

}  // namespace engine
