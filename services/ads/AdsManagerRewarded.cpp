/*
 * Runs rewarded ads from load to reward through the mediation SDK, with AdmobManager as an
 * optional back-fill. A show request stores its callback, and the SDK events that follow grant the
 * reward, stamp the close time and schedule the next load. While a request is open,
 * _isCanShowAOAWhenBackToGame is false, which holds back app-open ads; the mediation events that
 * end a showing set it to true again.
 */
#include "services/ads/AdsManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/loop/Routine.h"
#include "engine/object/Ref.h"
#include "engine/sdk/MediationSdk.h"
#include "services/ads/AdLoadRetry.h"
#include "services/ads/AdUnitIds.h"
#include "services/ads/AdmobManager.h"
#include "services/ads/AdsAnalyticsStep.h"

namespace {
engine::IMediationSdk& Mediation() { return engine::MediationSdk::Current(); }
}  // namespace

// The handlers are attached before the first load is scheduled, so its result is already heard.
void AdsManager::SetUpRewarded() {
    using Info = engine::MediationAdEvents::InfoEvent::Handler;
    engine::MediationAdEvents& events = Mediation().Rewarded;
    events.OnAdLoaded += Info::Bind(this, &AdsManager::OnRewardedLoaded);
    events.OnAdLoadFailed +=
        engine::MediationAdEvents::ErrorEvent::Handler::Bind(this, &AdsManager::OnRewardedLoadFailed);
    events.OnAdDisplayed += Info::Bind(this, &AdsManager::OnRewardedDisplayed);
    events.OnAdDisplayFailed +=
        engine::Delegate<void(const std::string&, const engine::AdFailure&, const engine::AdDetails&)>::Bind(
            this, &AdsManager::OnRewardedDisplayFailed);
    events.OnAdClicked += Info::Bind(this, &AdsManager::OnRewardedClicked);
    events.OnAdReceivedReward +=
        engine::Delegate<void(const std::string&, const engine::MediationReward&, const engine::AdDetails&)>::Bind(
            this, &AdsManager::OnRewardedReceivedReward);
    events.OnAdHidden += Info::Bind(this, &AdsManager::OnRewardedHidden);
    CallAfter("LoadRewardedAd", AdLoadRetry::kAfterShowSeconds);
}

void AdsManager::LoadRewardedAd() {
    engine::IMediationSdk& mediation = Mediation();
    // Before the SDK is initialised this does nothing and schedules no new try.
    if (mediation.IsInitialized()) mediation.LoadRewardedAd(AdUnitIds::Get(AdUnitIds::kRewarded));
}

void AdsManager::ShowRewarded(std::function<void()> callBack, const std::string& placement) {
    _rewardPlacement = placement;
    _isCanShowAOAWhenBackToGame = false;
    AdsAnalyticsStep::Log("rewarded_call_show", placement);

    engine::IMediationSdk& mediation = Mediation();
    const std::string unit = AdUnitIds::Get(AdUnitIds::kRewarded);
    if (mediation.IsRewardedAdReady(unit)) {
        AdsAnalyticsStep::Log("rewarded_available", placement);
        // Kept in a member because the reward arrives later, as an event, in
        // OnRewardedReceivedReward.
        _callBackReward = std::move(callBack);
        mediation.ShowRewardedAd(unit, placement);
        return;
    }
    // Null when back-fill is turned off as well as when there is no AdmobManager, so one check
    // covers both.
    AdmobManager* backFill = _isUseAdmobRewardBackFill ? AdmobManager::Instance() : nullptr;
    if (!backFill) {
        // Nothing shows, so nothing will close: the request ends here.
        _isCanShowAOAWhenBackToGame = true;
        return;
    }
    // The reward may come after this manager is gone. The callback still runs then, and just the
    // time stamp is skipped.
    engine::Ref<AdsManager> self(this);
    backFill->ShowRewarded(
        [self, callBack = std::move(callBack)] {
            if (callBack) callBack();
            // The mediation's hidden event does not fire for a back-fill ad, so the close time is
            // stamped at the reward.
            if (self) self->_timeCloseAds = engine::Time::RealSinceStart();
        },
        placement);
}

void AdsManager::OnRewardedLoaded(const std::string&, const engine::AdDetails&) {
    engine::Log::Info("Rewarded ad loaded", this);
    _rewardedRetryAttempt = 0;
}

void AdsManager::OnRewardedLoadFailed(const std::string&, const engine::AdFailure&) {
    // Counted before the delay is computed, so the first failure after a successful load asks for
    // the delay of attempt 1.
    ++_rewardedRetryAttempt;
    CallAfter("LoadRewardedAd", AdLoadRetry::DelaySeconds(_rewardedRetryAttempt));
}

void AdsManager::OnRewardedDisplayed(const std::string&, const engine::AdDetails&) {
    AdsAnalyticsStep::Log("rewarded_ad_displayed", _rewardPlacement);
}

// No hidden event can be relied on after a failed display, so the reload and the release of
// app-open ads happen here.
void AdsManager::OnRewardedDisplayFailed(const std::string&, const engine::AdFailure&, const engine::AdDetails&) {
    CallAfter("LoadRewardedAd", AdLoadRetry::kAfterShowSeconds);
    _isCanShowAOAWhenBackToGame = true;
}

void AdsManager::OnRewardedClicked(const std::string&, const engine::AdDetails&) {
    engine::Log::Info("Rewarded ad clicked", this);
}

// With two reward events in one showing, the first takes the callback and the second finds it
// empty, yet the completed step is logged for both.
void AdsManager::OnRewardedReceivedReward(const std::string&, const engine::MediationReward&, const engine::AdDetails&) {
    // Taken before it runs: a repeated reward event of the same showing grants nothing more.
    std::function<void()> reward = std::exchange(_callBackReward, nullptr);
    if (reward) reward();
    _isCanShowAOAWhenBackToGame = true;
    AdsAnalyticsStep::Log("rewarded_ad_completed", _rewardPlacement);
}

// Leaves _callBackReward in place, because the reward event may come after the close and must
// still grant.
void AdsManager::OnRewardedHidden(const std::string&, const engine::AdDetails&) {
    _timeCloseAds = engine::Time::RealSinceStart();
    CallAfter("LoadRewardedAd", AdLoadRetry::kAfterShowSeconds);
    _isCanShowAOAWhenBackToGame = true;
}
