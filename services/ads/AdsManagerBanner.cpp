/*
 * Drives two ad views through the mediation SDK: the bottom banner and the medium rectangle. The
 * mediation banner is created and styled here but never made visible; what the player sees is the
 * overlay of NativeBannerController. Creation of either view is put off by a short delay through
 * CallAfter. The overloads that take a position first move the view and then go through the plain
 * show method, which checks remove-ads and the remote switch.
 */
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/loop/Routine.h"
#include "engine/sdk/MediationSdk.h"
#include "engine/ui/Screen.h"
#include "services/ads/AdUnitIds.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsRemote.h"
#include "services/ads/NativeBannerController.h"

engine::Event<void()> AdsManager::OnShowMREC;

namespace {

// The comma expression makes the constant true; its purpose is the registration that runs during
// static initialisation, so a static reset drops the subscribers of OnShowMREC.
[[maybe_unused]] const bool kStaticsReset = (engine::StaticReset::Register([] { AdsManager::OnShowMREC.Clear(); }), true);

constexpr double kFirstLoadSeconds = 0.5;
constexpr float kMrecWidth = 300;
constexpr float kMrecHeight = 250;

engine::IMediationSdk& Mediation() { return engine::MediationSdk::Current(); }
std::string BannerUnit() { return AdUnitIds::Get(AdUnitIds::kBanner); }

}  // namespace

// ---- The bottom banner: the native overlay ----

void AdsManager::ShowBanner() {
    if (IsRemoveAds() || !AdsRemote::IsOn(EnumRemoteVariable::banner_ad_on_off)) return;
    if (NativeBannerController* native = NativeBannerController::I()) native->ShowNativeBanner();
}

void AdsManager::HideBanner() {
    if (NativeBannerController* native = NativeBannerController::I()) native->HideNativeBanner();
}

// The position goes to the mediation banner even when the show is then refused; the overlay is not
// told of it.
void AdsManager::ShowBanner(engine::MediationBannerPosition viewPosition) {
    Mediation().UpdateBannerPosition(BannerUnit(), viewPosition);
    ShowBanner();
}

// The banner's own events need no handler: its revenue goes through the general paid handler,
// and nothing shows it, so neither a load nor a failure matters.
void AdsManager::SetUpBanner() { CallAfter("LoadBanner", kFirstLoadSeconds); }

void AdsManager::LoadBanner() {
    engine::IMediationSdk& mediation = Mediation();
    const std::string unit = BannerUnit();
    mediation.CreateBanner(unit, _defaultBannerPosition);
    mediation.SetBannerExtraParameter(unit, "adaptive_banner", "false");
    mediation.SetBannerBackgroundColor(unit, engine::Color::Black());
    mediation.SetBannerWidth(unit, static_cast<float>(engine::ui::Screen::Width()));
    if (_isShowBannerOnLoad) ShowBanner(_defaultBannerPosition);
}

// ---- Medium rectangles ----

std::string AdsManager::MrecAdUnitId() { return AdsRemote::Text(EnumRemoteVariable::MAX_MREC_AD_UNIT_ID); }

// Only the first load matters here; a failed load is not retried, the bottom ad zone asks again
// while none has loaded.
void AdsManager::SetUpMRec() {
    Mediation().MRec.OnAdLoaded +=
        engine::MediationAdEvents::InfoEvent::Handler::Bind(this, &AdsManager::OnMRecLoaded);
    CallAfter("LoadMREC", kFirstLoadSeconds);
}

void AdsManager::OnMRecLoaded(const std::string&, const engine::AdDetails&) { _isMrecLoaded = true; }

void AdsManager::LoadMREC() { Mediation().CreateMRec(MrecAdUnitId(), _defaultMRECPosition); }

void AdsManager::ShowMRec(engine::Vector2 pixelPosition) {
    const float density = engine::ui::Screen::Density();
    // The SDK call takes density-independent points, so pixels are divided first: at density 2.75,
    // (550, 1100) becomes (200, 400).
    Mediation().UpdateMRecPosition(MrecAdUnitId(), pixelPosition.x / density, pixelPosition.y / density);
    ShowMRec();
}

void AdsManager::ShowMRec(engine::MediationBannerPosition viewPosition) {
    Mediation().UpdateMRecPosition(MrecAdUnitId(), viewPosition);
    ShowMRec();
}

void AdsManager::ShowMRec() {
    // A refused show leaves _isMrecShow as it was and raises no event, though a caller with a
    // position has already moved the view.
    if (IsRemoveAds() || !AdsRemote::IsOn(EnumRemoteVariable::mrec_ad_on_off)) return;
    engine::Log::Info("ShowMRec", this);
    // Set before the event, so a subscriber that asks already sees the rectangle as shown.
    _isMrecShow = true;
    OnShowMREC.Invoke();
    Mediation().ShowMRec(MrecAdUnitId());
}

// Checks no switch, so a rectangle can still be hidden after ads were removed or switched off.
void AdsManager::HideMRec() {
    engine::Log::Info("HideMRec", this);
    Mediation().HideMRec(MrecAdUnitId());
    _isMrecShow = false;
}

engine::Vector2 AdsManager::GetMRecPixelSize() {
    const float density = engine::ui::Screen::Density();
    return {kMrecWidth * density, kMrecHeight * density};
}
