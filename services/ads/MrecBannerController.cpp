/*
 * Runs the bottom ad zone, switching between the mediation medium rectangle and the native banner.
 * ShowBanner starts Rotation or, with the switch of the user's group off, shows the native banner
 * alone. Each Rotation pass that shows the rectangle starts a separate AutoClose, which later
 * brings the native banner back. HideBanner ends both routines, and the ads manager's OnShowMREC
 * event calls it to make way for a centre rectangle.
 */
#include "services/ads/MrecBannerController.h"

#include "engine/core/StaticReset.h"
#include "engine/sdk/MediationSdk.h"
#include "engine/ui/Screen.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsRemote.h"
#include "services/ads/NativeBannerController.h"
#include "services/attribution/AppsFlyerManager.h"

RINGLET_DEFINE_TYPE(MrecBannerController, "MrecBannerController") {
    type.Field("_mrecBannerZone", &MrecBannerController::_mrecBannerZone);
    type.Field("_nativeBannerRect", &MrecBannerController::_nativeBannerRect);
    type.Field("_canvasRect", &MrecBannerController::_canvasRect);
}

namespace {

// Canvas units above the medium rectangle's own height that the placeholder keeps free.
constexpr float kPlaceholderMargin = 150;

// A function-local static is built on first use, so it works whatever the order in which other
// static objects are set up.
engine::Ref<MrecBannerController>& Registered() {
    static engine::Ref<MrecBannerController> instance;
    return instance;
}
// The comma expression registers the reset while this constant is initialised; its value, always
// true, is not read.
[[maybe_unused]] const bool kInstanceReset = (engine::StaticReset::Register([] { Registered() = nullptr; }), true);

engine::IMediationSdk& Mediation() { return engine::MediationSdk::Current(); }

void ShowNativeBanner() {
    if (NativeBannerController* native = NativeBannerController::I()) native->ShowNativeBanner();
}

void HideNativeBanner() {
    if (NativeBannerController* native = NativeBannerController::I()) native->HideNativeBanner();
}

void SetActive(const engine::Ref<engine::SceneObject>& go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace

MrecBannerController* MrecBannerController::I() { return Registered().Get(); }

void MrecBannerController::OnCreate() {
    Registered() = this;
    AdsGate::InstallZones(this, AdsGate::CentreMrec());
}

void MrecBannerController::OnDestroy() {
    // Both checks compare with this object, so destroying a controller that has been replaced
    // leaves the newer registration alone.
    if (AdsGate::BottomZone() == this) AdsGate::InstallZones(nullptr, AdsGate::CentreMrec());
    if (Registered().Get() == this) Registered() = nullptr;
}

void MrecBannerController::Start() {
    if (!_nativeBannerRect || !_canvasRect) return;
    // Turns screen pixels into canvas units: 687.5 pixels on a 1920-pixel screen with a 2400-unit
    // canvas is 859.375, and the margin makes it 1009.375.
    const float height = AdsManager::GetMRecPixelSize().y * _canvasRect->GetRect().height /
                             static_cast<float>(engine::ui::Screen::Height()) +
                         kPlaceholderMargin;
    _nativeBannerRect->SetSizeOnAxis(1, height);
    // With a bottom anchor and a centred pivot, half the height puts the lower edge on the bottom.
    // The x offset keeps its value.
    _nativeBannerRect->SetAnchorOffset({_nativeBannerRect->AnchorOffset().x, height * 0.5f});
}

void MrecBannerController::OnEnable() {
    AdsManager::OnShowMREC += engine::Delegate<void()>::Bind(this, &MrecBannerController::OnShowMREC);
}

void MrecBannerController::OnDisable() {
    AdsManager::OnShowMREC -= engine::Delegate<void()>::Bind(this, &MrecBannerController::OnShowMREC);
}

void MrecBannerController::OnShowMREC() {
    if (_isShow) HideBanner();
}

void MrecBannerController::ShowBanner() {
    if (AdsManager::IsRemoveAds()) return;
    _isShow = true;
    // Ends an earlier rotation and its pending closes, so a repeated call does not leave two
    // rotations running side by side.
    StopAllRoutines();
    const bool rotate = AdsRemote::IsOn(AppsFlyerManager::IsUserOrganic()
                                            ? EnumRemoteVariable::mrec_banner_on_off_user_organic
                                            : EnumRemoteVariable::mrec_banner_on_off_user_paid);
    if (rotate) StartRoutine(Rotation());
    else ShowNativeBanner();
}

void MrecBannerController::ShowSmallBanner() {
    if (AdsManager::IsRemoveAds()) return;
    _isShow = true;
    ShowNativeBanner();
}

// The medium rectangle is hidden with the network directly, so the ads manager's own record of
// a centre rectangle stays as it is.
void MrecBannerController::HideBanner() {
    _isShow = false;
    // A waiting AutoClose would otherwise call CloseMrecBanner later and bring the native banner
    // back into a hidden zone.
    StopAllRoutines();
    Mediation().HideMRec(AdsManager::MrecAdUnitId());
    SetActive(_mrecBannerZone, false);
    HideNativeBanner();
}

// Real time: the rotation goes on while the game is paused.
engine::Routine MrecBannerController::Rotation() {
    while (true) {
        AdsManager* ads = AdsManager::Instance();
        // While a centre rectangle is on record the pass does nothing but still waits below, so
        // the loop tries again after one interval.
        if (!ads || !ads->IsMrecShow()) {
            if (ads && ads->IsMrecLoaded()) {
                const std::string unit = AdsManager::MrecAdUnitId();
                // The centre rectangle may have left a custom point on this same ad unit, so the
                // position is set before each show.
                Mediation().UpdateMRecPosition(unit, engine::MediationBannerPosition::BottomCenter);
                Mediation().ShowMRec(unit);
                SetActive(_mrecBannerZone, true);
                HideNativeBanner();
                // A routine of its own keeps the close time out of the refresh interval. With a
                // refresh of 4 and a close of 6, shows fall at 0, 4 and 8 seconds and closes at 6,
                // 10 and 14; a close does not check whether a later pass has shown the rectangle
                // again.
                StartRoutine(AutoClose());
            } else {
                // The load is only requested here; a later pass looks whether it has arrived, and
                // the native banner fills the time between.
                if (ads) ads->LoadMREC();
                CloseMrecBanner();
            }
        }
        // The interval is read anew on each pass, so a changed remote value counts from the next
        // wait.
        co_await engine::WaitRealSeconds(AdsRemote::Seconds(EnumRemoteVariable::time_refresh_mrec_banner));
    }
}

engine::Routine MrecBannerController::AutoClose() {
    co_await engine::WaitRealSeconds(AdsRemote::Seconds(EnumRemoteVariable::time_auto_close_mrec_banner));
    CloseMrecBanner();
}

void MrecBannerController::CloseMrecBanner() {
    Mediation().HideMRec(AdsManager::MrecAdUnitId());
    SetActive(_mrecBannerZone, false);
    ShowNativeBanner();
}
