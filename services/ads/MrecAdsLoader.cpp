/*
 * Decides when the centre medium rectangle shows and passes that decision to the ads manager.
 * While the object is enabled, four static events lead to CheckShowHide, which reads the panel and
 * object lists and acts when the wanted state differs from _isMrecShow. Show records the position
 * choice before ReShow makes the request, so a later ReShow repeats the same place.
 */
#include "services/ads/MrecAdsLoader.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Screen.h"
#include "services/ads/AdsManager.h"
#include "services/ads/MrecAdsCheckerGameObject.h"
#include "services/rating/RateManager.h"

RINGLET_DEFINE_TYPE(MrecAdsLoader, "MrecAdsLoader") {
    type.Field("_panelNotShows", &MrecAdsLoader::_panelNotShows);
    type.Field("_panelNotChecks", &MrecAdsLoader::_panelNotChecks);
    type.Field("_goNotShows", &MrecAdsLoader::_goNotShows);
}

namespace {

using Handler = engine::Delegate<void()>;

// Each of the four events that make the rectangle check again, under one handler.
void ForEachTrigger(auto&& apply) {
    apply(PanelBase::OnEventShow);
    apply(PanelBase::OnEventHide);
    apply(KX::Rate::RateManager::OnHide);
    apply(MrecAdsCheckerGameObject::OnShowHide);
}

}  // namespace

void MrecAdsLoader::OnCreate() {
    Singleton::OnCreate();
    const engine::Rect safeArea = engine::ui::Screen::SafeArea();
    const engine::Vector2 size = AdsManager::GetMRecPixelSize();
    // Halves the free width and leaves 85% of the free height on the y side: 1080 by 1920 with an
    // 825 by 687.5 rectangle gives (127.5, 1047.625).
    _mrecPosition = {(safeArea.width - size.x) * 0.5f, (safeArea.height - size.y) * 0.85f};
}

// InstallZones sets both zones in one call, so the bottom zone already there is handed back
// unchanged.
void MrecAdsLoader::OnRegisterInstance() { AdsGate::InstallZones(AdsGate::BottomZone(), this); }

// The identity check leaves a centre zone that belongs to another object in place.
void MrecAdsLoader::OnDestroyInstance() {
    if (AdsGate::CentreMrec() == this) AdsGate::InstallZones(AdsGate::BottomZone(), nullptr);
}

void MrecAdsLoader::OnEnable() {
    ForEachTrigger([this](engine::Event<void()>& e) { e += Handler::Bind(this, &MrecAdsLoader::CheckShowHide); });
}

void MrecAdsLoader::OnDisable() {
    // Binds the same target and method as OnEnable, so the handler added there is the one taken
    // off the static events, which outlive this object.
    ForEachTrigger([this](engine::Event<void()>& e) { e -= Handler::Bind(this, &MrecAdsLoader::CheckShowHide); });
}

void MrecAdsLoader::Start() { CheckShowHide(); }

bool MrecAdsLoader::AnyShown(const std::vector<engine::Ref<PanelBase>>& panels) {
    return std::any_of(panels.begin(), panels.end(), [](const engine::Ref<PanelBase>& p) { return p && p->IsShow(); });
}

void MrecAdsLoader::CheckShowHide() {
    // A visible panel of this list freezes the current state, shown or hidden, until an event
    // arrives with it gone.
    if (AnyShown(_panelNotChecks)) return;
    const KX::Rate::RateManager* rate = KX::Rate::RateManager::I();
    const bool objectInTheWay = std::any_of(_goNotShows.begin(), _goNotShows.end(),
                                            [](const engine::Ref<engine::SceneObject>& go) { return go && go->IsActiveInTree(); });
    // Without a rating manager nothing counts as a rating pop-up in the way.
    const bool allowed = !(rate && rate->IsShow()) && !AnyShown(_panelNotShows) && !objectInTheWay;
    if (_isMrecShow && !allowed) Hide();
    else if (!_isMrecShow && allowed) Show(false);
}

void MrecAdsLoader::Show(bool isNewPos) {
    engine::Log::Info("MrecAdsLoader_Show", this);
    _isNewPos = isNewPos;
    _isMrecShow = true;
    ReShow();
}

void MrecAdsLoader::ReShow() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    if (_isNewPos) ads->ShowMRec(_mrecPosition);
    else ads->ShowMRec(engine::MediationBannerPosition::BottomCenter);
}

void MrecAdsLoader::Hide() {
    engine::Log::Info("MrecAdsLoader_Hide", this);
    // _isNewPos is left alone, so a ReShow after Hide still knows the last place.
    _isMrecShow = false;
    if (AdsManager* ads = AdsManager::Instance()) ads->HideMRec();
}
