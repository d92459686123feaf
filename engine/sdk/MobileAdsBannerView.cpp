/*
 * Runs a banner's life on the scheduler: LoadAd draws a script and queues its answer, and that
 * answer stores the ad, raises the load event and, for a visible view, goes on to Impress. Show
 * reaches Impress too, so whichever of loading and showing comes last starts the impression.
 * Queued work holds only a weak pointer and checks again for destruction when it runs, so dropping
 * or destroying the view silences it.
 */
#include "engine/sdk/MobileAdsBannerView.h"

#include "engine/sdk/SdkScheduler.h"

namespace engine {

MobileAdsBannerView::MobileAdsBannerView(std::string adUnitId, MobileAdsSize size, MobileAdsPosition position,
                                         MobileAdsScriptSource scripts, std::shared_ptr<SdkCallLog> log)
    : _adUnitId(std::move(adUnitId)), _size(size), _position(position), _scripts(std::move(scripts)),
      _log(std::move(log)) {}

void MobileAdsBannerView::LoadAd(const MobileAdsRequest& request) {
    std::vector<std::string> args{_adUnitId};
    for (auto& [k, v] : request.extras) args.push_back(k + "=" + v);
    _log->Call("BannerLoadAd", args);
    if (_destroyed) {
        _log->Note("BannerLoadAdIgnored", {_adUnitId, "destroyed"});
        return;
    }
    _request = request;
    ++_attempts;
    // Numbers this load so that a later one replaces it: if a second load takes 2 while the first
    // is pending, the first answer compares 1 with 2 and returns without an event.
    int generation = ++_generation;
    // The script is drawn now, not when the answer is due, so scripted attempts are used up in
    // call order, even by a load that is replaced later.
    MobileAdsLoadScript script = _scripts ? _scripts(_adUnitId) : MobileAdsLoadScript{};
    // Copied out first because the call below moves the script into the lambda, and argument
    // evaluation order is not fixed.
    SdkDelay delay = script.delay;
    std::weak_ptr<MobileAdsBannerView> weak = weak_from_this();
    SdkScheduler::Schedule(delay, [weak, generation, script = std::move(script)] {
        auto self = weak.lock();
        if (!self || self->_destroyed || self->_generation != generation) return;
        if (script.outcome != MobileAdsLoadOutcome::Ad) {
            // A banner view always answers a failed load with an error.
            self->_log->Callback("OnBannerAdLoadFailed", {self->_adUnitId});
            self->OnBannerAdLoadFailed.Invoke(script.error);
            return;
        }
        self->_ad = script;
        self->_responseInfo = script.responseInfo;
        self->_loaded = true;
        self->_impressed = false;
        self->_collapsible = self->_request.extras.count("collapsible") > 0 && script.collapsible;
        self->_log->Callback("OnBannerAdLoaded", {self->_adUnitId});
        self->OnBannerAdLoaded.Invoke();
        // Checked after the loaded event, so a handler that hides the view there holds back the
        // impression until Show.
        if (self->_visible) self->Impress();
    });
}

void MobileAdsBannerView::Show() {
    _log->Call("BannerShow", {_adUnitId});
    if (_destroyed) return;
    _visible = true;
    Impress();
}

void MobileAdsBannerView::Hide() {
    _log->Call("BannerHide", {_adUnitId});
    if (_destroyed) return;
    _visible = false;
}

void MobileAdsBannerView::Destroy() {
    _log->Call("BannerDestroy", {_adUnitId});
    _destroyed = true;
    _visible = false;
}

void MobileAdsBannerView::Impress() {
    // Hiding and showing the same ad again records nothing new; only a successful load clears the
    // flag.
    if (!_loaded || _impressed) return;
    _impressed = true;
    int generation = _generation;
    std::weak_ptr<MobileAdsBannerView> weak = weak_from_this();
    SdkScheduler::Schedule({}, [weak, generation] {
        auto self = weak.lock();
        if (!self || self->_destroyed || self->_generation != generation) return;
        self->_log->Callback("OnAdImpressionRecorded", {self->_adUnitId});
        self->OnAdImpressionRecorded.Invoke();
        if (self->_ad.paid) {
            self->_log->Callback("OnAdPaid", {self->_adUnitId});
            self->OnAdPaid.Invoke(*self->_ad.paid);
        }
    });
}

void MobileAdsBannerView::Raise(const char* name, Event<void()>& event) {
    std::weak_ptr<MobileAdsBannerView> weak = weak_from_this();
    std::string text = name;
    Event<void()>* target = &event;  // a member of this view, alive while the view is
    SdkScheduler::Schedule({}, [weak, text, target] {
        // The event is a member of the view, so the raw pointer may be used only once this lock
        // has succeeded.
        auto self = weak.lock();
        if (!self || self->_destroyed) return;
        self->_log->Callback(text, {self->_adUnitId});
        target->Invoke();
    });
}

}  // namespace engine
