/*
 * Plays the single showing of a loaded full-screen ad. Show marks the ad as used and hands its
 * script to SdkFullScreenShow, whose steps come back through OnShowEvent, where each is logged and
 * then raised as the matching event. The ad does not keep itself alive during the showing: the
 * callbacks hold weak pointers, so events stop once the last owner lets go or Destroy is called.
 */
#include "engine/sdk/MobileAdsFullScreenAd.h"

#include "engine/sdk/SdkScheduler.h"

namespace engine {
namespace {
const MobileAdsError kAlreadyShown{19, "The ad has already been shown.", "local.ads"};
const MobileAdsError kDisplayFailed{4, "The ad failed to show full screen content.", "local.ads"};
}  // namespace

MobileAdsFullScreenAd::MobileAdsFullScreenAd(MobileAdsFormat format, std::string adUnitId, MobileAdsLoadScript ad,
                                             SdkShowScript show, std::shared_ptr<SdkCallLog> log)
    : _format(format), _adUnitId(std::move(adUnitId)), _ad(std::move(ad)), _show(std::move(show)),
      _log(std::move(log)) {}

void MobileAdsFullScreenAd::Show() { Show(Delegate<void(const MobileAdsReward&)>()); }

void MobileAdsFullScreenAd::Show(Delegate<void(const MobileAdsReward&)> onUserEarnedReward) {
    _log->Call("Show", {NameOf(_format), _adUnitId});
    if (_destroyed) {
        _log->Note("ShowIgnored", {_adUnitId, "destroyed"});
        return;
    }
    std::weak_ptr<MobileAdsFullScreenAd> weak = weak_from_this();
    // A repeated Show is answered with an error in a later tick, never from inside the call. The
    // reward handler of the first showing stays in place, because this branch returns before it is
    // assigned.
    if (_shown) {
        SdkScheduler::Schedule({}, [weak] {
            auto self = weak.lock();
            if (!self || self->_destroyed) return;
            self->_log->Callback("OnAdFullScreenContentFailed", {NameOf(self->_format), self->_adUnitId});
            self->OnAdFullScreenContentFailed.Invoke(kAlreadyShown);
        });
        return;
    }
    // Set before playback starts and never cleared, so a showing that ends in DisplayFailed also
    // uses up the ad.
    _shown = true;
    _onReward = std::move(onUserEarnedReward);
    SdkFullScreenShow::Play(_show, [weak](SdkShowEvent event) {
        if (auto self = weak.lock(); self && !self->_destroyed) self->OnShowEvent(event);
    });
}

void MobileAdsFullScreenAd::Destroy() {
    _log->Call("Destroy", {NameOf(_format), _adUnitId});
    _destroyed = true;
}

void MobileAdsFullScreenAd::OnShowEvent(SdkShowEvent event) {
    auto note = [&](const char* name) { _log->Callback(name, {NameOf(_format), _adUnitId}); };
    switch (event) {
        case SdkShowEvent::Displayed:
            note("OnAdFullScreenContentOpened");
            OnAdFullScreenContentOpened.Invoke();
            break;
        case SdkShowEvent::Impression:
            note("OnAdImpressionRecorded");
            OnAdImpressionRecorded.Invoke();
            break;
        case SdkShowEvent::Clicked:
            note("OnAdClicked");
            OnAdClicked.Invoke();
            break;
        case SdkShowEvent::Paid:
            // A scripted paid step without a value is skipped entirely, leaving neither a log
            // entry nor an event.
            if (!_ad.paid) break;
            note("OnAdPaid");
            OnAdPaid.Invoke(*_ad.paid);
            break;
        case SdkShowEvent::Reward:
            // The format is checked as well as the handler, so a reward step in an interstitial's
            // script has no effect. The log entry is written only when the handler is really about
            // to run.
            if (_format != MobileAdsFormat::Rewarded || !_onReward.IsAlive()) break;
            note("OnUserEarnedReward");
            _onReward(_ad.reward);
            break;
        case SdkShowEvent::DisplayFailed:
            note("OnAdFullScreenContentFailed");
            OnAdFullScreenContentFailed.Invoke(kDisplayFailed);
            break;
        case SdkShowEvent::Hidden:
            note("OnAdFullScreenContentClosed");
            OnAdFullScreenContentClosed.Invoke();
            break;
    }
}

}  // namespace engine
