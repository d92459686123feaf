/*
 * Shows the rating pop-up, reacts to the chosen star and hands five stars over to the store's
 * review. Start asks for the review information ahead of time; the fifth star launches with it, or
 * asks again when it has not come, and falls back to the store page on failure. Opening and
 * closing share sequence1, so starting one cancels the other together with its end callback. A
 * close stores the asked flag at its start and raises OnHide at its end.
 */
#include "services/rating/RateManager.h"

#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/sdk/ReviewService.h"
#include "engine/store/SaveStore.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "services/ads/AdsManager.h"
#include "services/ads/MrecAdsLoader.h"
#include "services/ads/MrecBannerController.h"
#include "services/rating/StorePage.h"
#include "services/remoteconfig/RemoteConfigControl.h"

namespace KX::Rate {

RINGLET_DEFINE_TYPE(RateManager, "KX.Rate.RateManager") {
    type.Field("starsOn", &RateManager::starsOn);
    type.Field("starRow", &RateManager::starRow);
    type.Field("feedbackObj", &RateManager::feedbackObj);
    type.Field("titleObject", &RateManager::titleObject);
    type.Field("container", &RateManager::container);
    type.Field("topPoint", &RateManager::topPoint);
    type.Field("canvas", &RateManager::canvas);
    type.Field("canvasGroup", &RateManager::canvasGroup);
    type.Field("btnBackdrop", &RateManager::btnBackdrop);
    type.Field("objSubmitGray", &RateManager::objSubmitGray);
    type.Field("objSubmitGreen", &RateManager::objSubmitGreen);
    type.Field("effectTime", &RateManager::effectTime);
    type.Field("panelHeight", &RateManager::panelHeight);
    type.Method("CheckShowRate", &RateManager::CheckShowRate);
    type.Method("ShowPopup", &RateManager::ShowPopup);
    type.Method("HidePopup", &RateManager::HidePopup);
    type.Method("OnStarClick", &RateManager::OnStarClick);
    type.Method("RateAndReview", &RateManager::RateAndReview);
    type.Method("DirectlyOpen", &RateManager::DirectlyOpen);
}

engine::Event<void()> RateManager::OnHide;

namespace {

constexpr const char* kIsCallShowRateKey = "RateManager_IsCallShowRate";
constexpr const char* kIsRatedKey = "RateManager_IsRated";

// OnHide is static and outlives any one pop-up, so its listeners are dropped through StaticReset.
// The comma expression is there to run Register during static initialisation; the bool itself is
// not read.
[[maybe_unused]] const bool kStaticsReset = (engine::StaticReset::Register([] { RateManager::OnHide.Clear(); }), true);

// Flags are kept as ints, and a key that was not written reads as false.
bool LoadFlag(const char* key) { return engine::SaveStore::Current().Load<int>(key, 0) != 0; }
void SaveFlag(const char* key, bool value) { engine::SaveStore::Current().Save(key, value ? 1 : 0); }

void SetActive(const engine::Ref<engine::SceneObject>& go, bool active) {
    if (go) go->SetActive(active);
}

// The group's alpha from `from` to `to` on the tweening library's default ease.
engine::TweenHandle Fade(engine::ui::CanvasGroup* group, float from, float to, float duration) {
    // An unset group yields an empty handle, which the sequences then take in place of a tween.
    if (!group) return {};
    // Applied at once, not when the tween first runs, so the group does not show its former alpha
    // for a frame.
    group->SetAlpha(from);
    return engine::Tween::To(
        group, [group] { return group->GetAlpha(); }, [group](float a) { group->SetAlpha(a); }, to, duration);
}

}  // namespace

bool RateManager::IsCallShowRate() { return LoadFlag(kIsCallShowRateKey); }
void RateManager::SetIsCallShowRate(bool value) { SaveFlag(kIsCallShowRateKey, value); }
bool RateManager::IsRated() { return LoadFlag(kIsRatedKey); }
void RateManager::SetIsRated(bool value) { SaveFlag(kIsRatedKey, value); }

// Asked for early so that a later five-star choice can launch without waiting. The handle lets
// LaunchReviewFlow stop a request that is still open.
void RateManager::Start() { _requestFlowRoutine = StartRoutine(RequestReviewFlow(false)); }

void RateManager::OnDestroy() {
    // The end callbacks capture this, so neither sequence may run on after the pop-up is gone.
    sequence1.Kill();
    sequence2.Kill();
    Singleton::OnDestroy();
}

void RateManager::CheckShowRate() {
    // Tested before the ad zones are hidden, so a refused call leaves both of them as they were.
    if (IsRated() || IsCallShowRate() || _isShow) return;
    if (MrecBannerController* bottom = MrecBannerController::I()) bottom->HideBanner();
    if (MrecAdsLoader* centre = MrecAdsLoader::I()) centre->Hide();
    ShowPopup();
}

void RateManager::SetSubmitEnabled(bool enabled) {
    SetActive(objSubmitGray, !enabled);
    SetActive(objSubmitGreen, enabled);
}

// Tests no flag itself; the callers decide. The stars, the submit button and the feedback latch
// are reset here for a fresh choice.
void RateManager::ShowPopup() {
    _isShow = true;
    SetSubmitEnabled(false);
    for (auto& star : starsOn) SetActive(star, false);
    showFB = false;
    if (canvas) canvas->SetEnabled(true);
    // Placed one panel height below its rest position, 852 by default, before the tween brings the
    // offset to 0.
    if (container) container->SetAnchorOffset({0, -panelHeight});

    // Stops a close still under way, whose end callback would otherwise switch the canvas off
    // under the new show.
    sequence1.Kill();
    sequence1 = engine::Tween::Sequence();
    sequence1.Append(Fade(canvasGroup.Get(), 0, 1, effectTime))
        .Join(engine::Tween::AnchoredPositionY(container.Get(), 0, effectTime).SetEase(engine::Ease::Linear))
        .SetTarget(this)
        .OnComplete([this] {
            // Only now: a tap on the backdrop while the pop-up comes in does nothing.
            if (btnBackdrop)
                btnBackdrop->OnClick().AddListener(engine::Delegate<void()>::Bind(this, &RateManager::HidePopup));
        });
}

// The asked flag is not consulted, so a pop-up closed earlier can come back at the next matching
// level.
bool RateManager::ShowPopupWithLevelCondition(int curLevel, int intervalLevelShow) {
    if (IsRated()) return false;
    // Must come before the remainder below, where an interval of 0 would divide by zero.
    if (intervalLevelShow <= 0) {
        engine::Log::Warning("ShowPopupWithLevelCondition: the level interval must be positive, not " +
                                 std::to_string(intervalLevelShow),
                             this);
        return false;
    }
    RemoteConfigControl* remote = RemoteConfigControl::Instance();
    if (!remote) {
        engine::Log::Warning("ShowPopupWithLevelCondition: there is no remote configuration to read \"level_show_rate\" from",
                             this);
        return false;
    }
    const std::int64_t levelShowRate = remote->GetLong(EnumRemoteVariable::level_show_rate);
    // Each side reduced first: curLevel - levelShowRate itself may not fit in 64 bits.
    const std::int64_t interval = intervalLevelShow;
    // A remainder takes the sign of its left side, so the difference of two can reach a whole
    // interval and needs reducing again: level -5, start 5, interval 10 gives -5 - 5 = -10, then
    // 0, and shows. Level 10, start 3, interval 3 gives 1 - 0 = 1 and does not.
    if ((curLevel % interval - levelShowRate % interval) % interval != 0) return false;
    ShowPopup();
    return true;
}

void RateManager::HidePopup() {
    // Stored when the close starts, so the question counts as asked even if the animation is cut
    // short.
    SetIsCallShowRate(true);
    _isShow = false;
    // Takes out every listener of the backdrop, so a second tap during the slide cannot start the
    // close again.
    if (btnBackdrop) btnBackdrop->OnClick().RemoveAllListeners();

    // If the opening is still running, this also drops its callback and the backdrop is not bound
    // after the close.
    sequence1.Kill();
    sequence1 = engine::Tween::Sequence();
    sequence1.Append(engine::Tween::AnchoredPositionY(container.Get(), -panelHeight, effectTime).SetEase(engine::Ease::Linear))
        .Join(Fade(canvasGroup.Get(), 1, 0, effectTime))
        .SetTarget(this)
        .OnComplete([this] {
            // The order counts: the canvas is off before the interstitial is asked for, and OnHide
            // comes last, so its listeners find the pop-up gone.
            if (canvas) canvas->SetEnabled(false);
            if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitial(nullptr, "Rate_Close", false);
            OnHide.Invoke();
        });
}

void RateManager::OnStarClick(int value) {
    // Checked before anything changes; it also makes the cast to an unsigned type below sound.
    if (value < 0 || value > 4) {
        engine::Log::Warning("OnStarClick: a star is numbered 0 to 4, not " + std::to_string(value), this);
        return;
    }
    SetSubmitEnabled(true);
    // Value 2 switches stars 0, 1 and 2 on and the others off, so a lower second choice darkens
    // stars again.
    for (std::size_t i = 0; i < starsOn.size(); ++i) SetActive(starsOn[i], static_cast<std::size_t>(value) >= i);
    if (value < 4) {
        ShowFeedback();
    } else {
        RateAndReview();
        // Set without waiting for the store's answer: the choice counts as rated even when the
        // review fails.
        SetIsRated(true);
    }
}

void RateManager::ShowFeedback() {
    // Later low choices in the same showing stop here, or the feedback view would shrink to zero
    // and grow again.
    if (showFB) return;
    showFB = true;
    engine::Transform* feedback = feedbackObj ? feedbackObj->GetTransform() : nullptr;
    if (feedback) feedback->SetLocalScale(engine::Vector3::Zero());
    SetActive(titleObject, false);

    // A sequence of its own, so that a close on sequence1 does not cut off the feedback animation.
    sequence2.Kill();
    sequence2 = engine::Tween::Sequence();
    if (starRow && topPoint)
        sequence2.Append(engine::Tween::Position(starRow.Get(), topPoint->Position(), effectTime).SetEase(engine::Ease::Linear));
    sequence2.Join(engine::Tween::LocalScale(feedback, 1.0f, effectTime).SetEase(engine::Ease::Linear)).SetTarget(this);
}

void RateManager::RateAndReview() {
    // HidePopup switches off the canvas, not the object, so this routine goes on while the pop-up
    // closes.
    StartRoutine(LaunchReviewFlow());
    HidePopup();
}

void RateManager::DirectlyOpen() { StorePage::Open(); }

engine::Routine RateManager::RequestReviewFlow(bool isForce) {
    // Created on the first request and reused, so the launch goes to the service that issued the
    // information.
    if (!_reviewManager) _reviewManager = engine::ReviewService::CreateManager();
    auto request = _reviewManager->RequestReviewFlow();
    co_await engine::WaitCustom(request);
    if (request->IsSuccessful()) {
        _playReviewInfo = request->GetResult();
        co_return;
    }
    engine::Log::Warning(std::string("The store's review flow could not be requested: ") + engine::NameOf(request->Error()),
                         this);
    // An early request fails with just a warning, as the user has not chosen anything yet; a
    // forced one follows a tap and must lead somewhere.
    if (isForce) DirectlyOpen();
}

engine::Routine RateManager::LaunchReviewFlow() {
    if (!_playReviewInfo) {
        // The early request may still be waiting; stopped, it cannot store information after the
        // forced one has.
        StopRoutine(_requestFlowRoutine);
        co_await RequestReviewFlow(true);
        // The forced request has opened the store page.
        if (!_playReviewInfo) co_return;
    }
    // Information is stored by RequestReviewFlow alone, after it has created the manager, so the
    // manager is not null here.
    auto launch = _reviewManager->LaunchReviewFlow(*_playReviewInfo);
    co_await engine::WaitCustom(launch);
    // Dropped whatever the result, so a later launch requests fresh information.
    _playReviewInfo.reset();
    if (launch->IsSuccessful()) co_return;
    engine::Log::Warning(std::string("The store's review flow could not be launched: ") + engine::NameOf(launch->Error()),
                         this);
    DirectlyOpen();
}

}  // namespace KX::Rate
