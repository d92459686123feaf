/*
 * Turns changes of engine state into transcript lines by comparing, at the end of each frame, what
 * holds now with what was last reported. The constructor takes the starting values, so earlier
 * toasts and torch toggles stay unreported, and then hooks into the frame and panel events; the
 * destructor unhooks, as the callbacks hold a pointer to this object. Panel events only raise a
 * flag, so many in one frame lead to one comparison.
 */
#include "app/HostWatch.h"

#include "engine/audio/AudioSource.h"
#include "engine/device/AndroidSystem.h"
#include "engine/loop/FrameHooks.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/object/Find.h"
#include "engine/sdk/MediationSdk.h"
#include "engine/sdk/MediationStandIn.h"
#include "engine/store/SaveStore.h"
#include "foundation/ui/PanelBase.h"
#include "services/ads/AdsManager.h"

namespace {

// The attribution component's stored decision: whether it was made, and what it is.
constexpr const char* kOrganicCheckedKey = "AppsFlyerManager_IsCheckedUserOrganic";
constexpr const char* kOrganicKey = "AppsFlyerManager_IsUserOrganic";

}  // namespace

HostWatch::HostWatch(Transcript& transcript) : _transcript(transcript) {
    _torchToggles = engine::AndroidSystem::TorchToggles();
    _toasts = engine::AndroidSystem::ToastsShown().size();
    if (OrganicDecided()) {
        _organicDecided = true;
        _transcript.Line("attribution", OrganicDecision() + " (decided in an earlier run)");
    }
    _hook = engine::FrameHooks::Add(engine::FramePhase::EndOfFrame, [this] { EndOfFrame(); });
    PanelBase::OnEventShow += engine::Delegate<void()>::Keyed(this, 1, [this] { _panelsChanged = true; });
    PanelBase::OnEventHide += engine::Delegate<void()>::Keyed(this, 2, [this] { _panelsChanged = true; });
}

HostWatch::~HostWatch() {
    engine::FrameHooks::Remove(_hook);
    // Removal goes by the key, this object and 1 or 2, so the empty function bodies do not matter.
    PanelBase::OnEventShow -= engine::Delegate<void()>::Keyed(this, 1, [] {});
    PanelBase::OnEventHide -= engine::Delegate<void()>::Keyed(this, 2, [] {});
}

void HostWatch::EndOfFrame() {
    // Sounds: the play log is read and emptied, so it does not grow over a long session.
    for (const auto& r : engine::AudioSource::PlayLog()) {
        if (r.clip.empty() || r.kind == engine::AudioPlayRecord::Kind::Resume) continue;
        _transcript.Line(r.loop ? "music" : "sound", r.clip + " (" + r.objectName + ")");
    }
    engine::AudioSource::ClearPlayLog();

    int toggles = engine::AndroidSystem::TorchToggles();
    // The count, not the state, is compared: on and off again within one frame moves it by two and
    // prints one line, off.
    if (toggles != _torchToggles) {
        _torchToggles = toggles;
        _transcript.Line("torch", engine::AndroidSystem::TorchOn() ? "on" : "off");
    }
    auto toasts = engine::AndroidSystem::ToastsShown();
    // Prints the toasts added since the last frame: with 2 reported and 5 in the list, entries 2,
    // 3 and 4.
    for (std::size_t i = _toasts; i < toasts.size(); ++i) _transcript.Line("toast", toasts[i].text);
    _toasts = toasts.size();

    // Panels comes first because it looks up the banner that Banner reads.
    if (_panelsChanged) Panels();
    Banner();
    BottomAds();
    if (!_organicDecided && OrganicDecided()) {
        _organicDecided = true;
        _transcript.Line("attribution", OrganicDecision());
    }
}

// A stored false counts as undecided, just like a missing key.
bool HostWatch::OrganicDecided() {
    auto& store = engine::SaveStore::Current();
    return store.HasKey(kOrganicCheckedKey) && store.Load<bool>(kOrganicCheckedKey, false);
}

std::string HostWatch::OrganicDecision() {
    return engine::SaveStore::Current().Load<bool>(kOrganicKey, true) ? "the user is organic" : "the user is paid";
}

// Compares sets of type names, so two open panels of one type are one entry and lines come in name
// order, hidden ones first. Going from {A, B} to {B, C} prints A hidden, then C shown.
void HostWatch::Panels() {
    _panelsChanged = false;
    std::set<std::string> now;
    for (auto* p : engine::FindAll<PanelBase>(true))
        if (p->IsShow() && p->Owner()->IsActiveInTree()) now.insert(p->GetType().fullName);
    if (!_banner) _banner = engine::FindFirst<UINotificationBoard>(true);
    for (const auto& name : _shown)
        if (!now.count(name)) _transcript.Line("panel hidden", name);
    for (const auto& name : now)
        if (!_shown.count(name)) _transcript.Line("panel shown", name);
    _shown = std::move(now);
}

void HostWatch::Banner() {
    UINotificationBoard* banner = _banner.Get();
    std::string shown;
    if (banner && banner->IsShow())
        shown = (banner->Sender() ? banner->Sender()->Name() : std::string("?")) + ": " + banner->Message();
    // The same text again is silent while the banner stays up; once it is away the remembered text
    // becomes empty, so the same message is reported anew.
    if (shown == _bannerShown) return;
    _bannerShown = shown;
    if (!shown.empty()) _transcript.Line("message", shown);
}

void HostWatch::BottomAds() {
    const auto overlay = engine::AndroidSystem::NativeAdOverlay();
    if (overlay.zoneVisible != _nativeZoneOpen) {
        _nativeZoneOpen = overlay.zoneVisible;
        _transcript.Line("native banner", _nativeZoneOpen ? "zone opened, " + std::to_string(overlay.zoneHeight) +
                                                                " pixels high at the bottom"
                                                          : "zone closed");
    }
    if (overlay.shown != _nativeShown) {
        _nativeShown = overlay.shown;
        _transcript.Line("native banner", _nativeShown ? "shown" : "hidden");
    }
    auto mediation = std::dynamic_pointer_cast<engine::MediationStandIn>(engine::MediationSdk::Shared());
    const engine::MediationViewState* mrec = mediation ? mediation->View(AdsManager::MrecAdUnitId()) : nullptr;
    std::string place;
    if (mrec && mrec->visible)
        place = mrec->hasCustomPosition ? engine::Format("({0}, {1}) points", mrec->x, mrec->y) : engine::NameOf(mrec->position);
    // A visible rectangle that moves changes its place too, so it gets another shown line.
    if (place != _mrecPlace) {
        _mrecPlace = place;
        _transcript.Line("medium rectangle", place.empty() ? "hidden" : "shown at " + place);
    }
}
