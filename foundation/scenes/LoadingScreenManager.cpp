/*
 * Drives the loading screen along two paths. The channel path switches the screen and starts the
 * bar and marker tweens, leaving the ad zones alone. The direct path runs ShowLoading,
 * ForceLoadingDone if the wait is cut short, then HideLoading; the first notes which zones were
 * showing and the last brings those back.
 */
#include "foundation/scenes/LoadingScreenManager.h"

#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "foundation/core/AdsGate.h"

using engine::Delegate;

RINGLET_DEFINE_TYPE(LoadingScreenManager, "LoadingScreenManager") {
    type.Field("_ToggleLoadingScreen", &LoadingScreenManager::_ToggleLoadingScreen);
    type.Field("loadingInterface", &LoadingScreenManager::loadingInterface);
    type.Field("_progressLoading", &LoadingScreenManager::_progressLoading);
    type.Field("_rectMove", &LoadingScreenManager::_rectMove);
    type.Field("_rangleMove", &LoadingScreenManager::_rangleMove);
}

void LoadingScreenManager::OnEnable() {
    if (_ToggleLoadingScreen)
        _ToggleLoadingScreen->OnEventRaised += Delegate<void(bool)>::Bind(this, &LoadingScreenManager::ToggleLoadingScreen);
}

// Removes the subscription by building an equal delegate from the same object and method, so both
// must match the pair bound in OnEnable.
void LoadingScreenManager::OnDisable() {
    if (_ToggleLoadingScreen)
        _ToggleLoadingScreen->OnEventRaised -= Delegate<void(bool)>::Bind(this, &LoadingScreenManager::ToggleLoadingScreen);
}

void LoadingScreenManager::FillBar(float from, float duration) {
    engine::ui::Image* bar = _progressLoading.Get();
    if (!bar) return;
    // The tween runs from the value its getter reports up to 1, so the bar has to stand at the
    // start value first.
    bar->SetFillAmount(from);
    engine::Tween::To(bar, [bar] { return bar->FillAmount(); }, [bar](float v) { bar->SetFillAmount(v); }, 1.0f, duration);
}

void LoadingScreenManager::ToggleLoadingScreen(bool state) {
    if (loadingInterface) loadingInterface->SetActive(state);
    // Switching off kills no tween: a fill under way runs on behind the hidden screen.
    if (!state) return;
    // The same condition makes the scene loader wait for the app-open ad on the first load.
    float duration = AdsGate::IsCanShowAOA() && AdsGate::CountOpenGame() >= 2 ? 6.0f : 1.0f;
    FillBar(0, duration);
    // Only the second entry of the range is read; the marker sets out from wherever it stands.
    if (_rectMove) engine::Tween::AnchoredPositionX(_rectMove.Get(), _rangleMove[1], duration);
}

void LoadingScreenManager::ShowLoading(float timeLoading) {
    if (loadingInterface) loadingInterface->SetActive(true);
    FillBar(0, timeLoading);
    IBottomAdZone* bottom = AdsGate::BottomZone();
    ICentreMrec* centre = AdsGate::CentreMrec();
    // Both states are read before the hiding calls, which would change them. A missing zone counts
    // as not showing.
    _isBannerShow = bottom && bottom->IsShow();
    _isMrecShow = centre && centre->IsMrecShow();
    if (bottom) bottom->HideBanner();
    if (centre) centre->Hide();
}

void LoadingScreenManager::ForceLoadingDone(float timeLoading) {
    engine::ui::Image* bar = _progressLoading.Get();
    if (!bar) return;
    // Without the kill, the slower fill would go on writing to the bar beside the new one. The bar
    // is not reset: from 0.2 it covers the remaining 0.8 in timeLoading.
    engine::Tween::Kill(bar);
    engine::Tween::To(bar, [bar] { return bar->FillAmount(); }, [bar](float v) { bar->SetFillAmount(v); }, 1.0f, timeLoading);
}

void LoadingScreenManager::HideLoading() {
    if (loadingInterface) loadingInterface->SetActive(false);
    ReShowAds();
}

void LoadingScreenManager::ReShowAds() {
    IBottomAdZone* bottom = AdsGate::BottomZone();
    ICentreMrec* centre = AdsGate::CentreMrec();
    // With the rectangle back, the banner returns in its small form; alone, it returns through
    // ShowBanner.
    if (_isMrecShow) {
        if (centre) centre->ReShow();
        if (_isBannerShow && bottom) bottom->ShowSmallBanner();
    } else if (_isBannerShow && bottom) {
        bottom->ShowBanner();
    }
    // Cleared so that a second call restores nothing until ShowLoading has noted the zones again.
    _isMrecShow = false;
    _isBannerShow = false;
}
