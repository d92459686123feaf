/*
 * Plays an ad network in memory, so that app code can run its ad flow with answers chosen in
 * advance. The public calls of each format add their MediationAdFormat and forward to shared
 * private routines: Load, IsReady and Show for full-screen ads, CreateView, Reposition and
 * SetVisible for banners and medium rectangles. A call does not return its result. The answer
 * arrives some frames later through the events of that format, so a caller subscribes first and
 * then lets the loop run. Scripts queued by the test controls are used up first, and _settings
 * answers after them.
 */
#pragma once
#include <deque>
#include <map>
#include <string>
#include <utility>

#include "engine/sdk/IMediationSdk.h"
#include "engine/sdk/MediationScript.h"
#include "engine/sdk/SdkStandInBase.h"

namespace engine {

// The mediation network on Linux. Loads, shows and starts answer through the SDK tick as their
// scripts say; without a script each follows the settings (the host's defaults). Create it with
// std::make_shared.
class MediationStandIn : public IMediationSdk, public SdkStandInBase<MediationStandIn> {
public:
    // Default settings hold no SDK key, and InitializeSdk then logs an error and leaves the
    // network uninitialised, so a working instance needs sdkKey set.
    explicit MediationStandIn(MediationSettings settings = {});

    // A call during a start or after a successful one is ignored and logged as
    // InitializeSdkIgnored. After a failed start it may be called again and takes the next start
    // script.
    void InitializeSdk() override;
    bool IsInitialized() const override { return _initialized; }
    void SetUserId(const std::string& userId) override;

    // A second load while one is in flight is ignored, and a load before the start has succeeded
    // answers with OnAdLoadFailed.
    void LoadInterstitial(const std::string& adUnitId) override { Load(MediationAdFormat::Interstitial, adUnitId); }
    bool IsInterstitialReady(const std::string& adUnitId) const override {
        return IsReady(MediationAdFormat::Interstitial, adUnitId);
    }
    // Uses the ready ad up at once, so IsInterstitialReady is false right after the call. Without
    // a ready ad the answer is OnAdDisplayFailed and the app is not paused.
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement) override {
        Show(MediationAdFormat::Interstitial, adUnitId, placement);
    }
    void LoadRewardedAd(const std::string& adUnitId) override { Load(MediationAdFormat::Rewarded, adUnitId); }
    bool IsRewardedAdReady(const std::string& adUnitId) const override {
        return IsReady(MediationAdFormat::Rewarded, adUnitId);
    }
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) override {
        Show(MediationAdFormat::Rewarded, adUnitId, placement);
    }
    void LoadAppOpenAd(const std::string& adUnitId) override { Load(MediationAdFormat::AppOpen, adUnitId); }
    bool IsAppOpenAdReady(const std::string& adUnitId) const override {
        return IsReady(MediationAdFormat::AppOpen, adUnitId);
    }
    void ShowAppOpenAd(const std::string& adUnitId, const std::string& placement) override {
        Show(MediationAdFormat::AppOpen, adUnitId, placement);
    }

    // Creating a view also starts its load; there is no separate load call. The view stays hidden
    // until it is shown.
    void CreateBanner(const std::string& adUnitId, MediationBannerPosition position) override {
        CreateView(MediationAdFormat::Banner, adUnitId, position);
    }
    void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                 const std::string& value) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, Color color) override;
    void SetBannerWidth(const std::string& adUnitId, float width) override;
    void UpdateBannerPosition(const std::string& adUnitId, MediationBannerPosition position) override {
        Reposition(MediationAdFormat::Banner, adUnitId, position);
    }
    void ShowBanner(const std::string& adUnitId) override { SetVisible(MediationAdFormat::Banner, adUnitId, true); }
    void HideBanner(const std::string& adUnitId) override { SetVisible(MediationAdFormat::Banner, adUnitId, false); }

    void CreateMRec(const std::string& adUnitId, MediationBannerPosition position) override {
        CreateView(MediationAdFormat::MRec, adUnitId, position);
    }
    void UpdateMRecPosition(const std::string& adUnitId, MediationBannerPosition position) override {
        Reposition(MediationAdFormat::MRec, adUnitId, position);
    }
    // Sets a free position. The overload with a MediationBannerPosition ends it again and leaves
    // hasCustomPosition false.
    void UpdateMRecPosition(const std::string& adUnitId, float x, float y) override;
    void ShowMRec(const std::string& adUnitId) override { SetVisible(MediationAdFormat::MRec, adUnitId, true); }
    void HideMRec(const std::string& adUnitId) override { SetVisible(MediationAdFormat::MRec, adUnitId, false); }

    // ---- Test controls ----
    // The next starts answer so, in order; afterwards the settings' start.
    void ScriptStart(MediationStartScript script) { _startScripts.push_back(script); }
    // The next load attempts of this unit (any format), in order; afterwards the settings' load.
    void ScriptLoad(const std::string& adUnitId, MediationLoadScript script);
    // What every load answers from now on when no scripted attempt is left, in place of the
    // settings' load: the network filling again or running dry.
    void SetUsualLoad(MediationLoadScript script) { _settings.load = std::move(script); }
    // What the user does with a banner or medium rectangle (answered in the next tick).
    void ClickView(const std::string& adUnitId) { RaiseViewEvent(adUnitId, "OnAdClicked"); }
    void ExpandView(const std::string& adUnitId) { RaiseViewEvent(adUnitId, "OnAdExpanded"); }
    void CollapseView(const std::string& adUnitId) { RaiseViewEvent(adUnitId, "OnAdCollapsed"); }
    // None until the unit was created.
    const MediationViewState* View(const std::string& adUnitId) const;
    const std::string& UserId() const { return _userId; }
    int SuccessfulStarts() const { return _successfulStarts; }
    // Reflects SetUsualLoad too, since that writes into the same _settings.
    const MediationSettings& Settings() const { return _settings; }

private:
    // A unit goes from Idle to Loading to Ready, and back to Idle when its load fails or its ad is
    // shown.
    enum class UnitState { Idle, Loading, Ready };
    struct FullScreenUnit {
        UnitState state = UnitState::Idle;
        // Kept past the load because the script also carries how the ad's showing runs.
        MediationLoadScript ad;
    };
    struct ViewSlot {
        MediationViewState state;
        MediationLoadScript ad;
        int generation = 0;
        // Limits revenue to one report per loaded ad: show, hide and show again pays once.
        bool paid = false;
    };
    using UnitKey = std::pair<MediationAdFormat, std::string>;

    void Load(MediationAdFormat format, const std::string& adUnitId);
    bool IsReady(MediationAdFormat format, const std::string& adUnitId) const;
    void Show(MediationAdFormat format, const std::string& adUnitId, const std::string& placement);
    void OnShowEvent(MediationAdFormat format, const std::string& adUnitId, const AdDetails& info,
                     const MediationReward& reward, SdkShowEvent event);
    // Stands in when the load script sets no show of its own. It depends on the format because a
    // rewarded ad also has a reward to report.
    SdkShowScript UsualShow(MediationAdFormat format) const;

    void CreateView(MediationAdFormat format, const std::string& adUnitId, MediationBannerPosition position);
    // The id alone does not tell the kind, so the format is needed as well: ShowMRec on a unit
    // created as a banner changes nothing and is logged as ShowMRecIgnored.
    ViewSlot* FindView(MediationAdFormat format, const std::string& adUnitId, const char* call);
    void LoadView(const std::string& adUnitId);
    void PayView(const std::string& adUnitId);
    void Reposition(MediationAdFormat format, const std::string& adUnitId, MediationBannerPosition position);
    void SetVisible(MediationAdFormat format, const std::string& adUnitId, bool visible);
    void RaiseViewEvent(const std::string& adUnitId, const char* name);

    MediationLoadScript NextLoad(const std::string& adUnitId);
    MediationAdEvents& EventsOf(MediationAdFormat format);
    static AdDetails InfoFor(MediationAdFormat format, const std::string& adUnitId,
                                   const MediationLoadScript& ad, const std::string& placement);
    void LogCallback(const char* name, MediationAdFormat format, const std::string& adUnitId);

    MediationSettings _settings;
    std::deque<MediationStartScript> _startScripts;
    // Keyed by unit id without the format, unlike _units, so a script serves whichever format
    // loads that id next.
    std::map<std::string, std::deque<MediationLoadScript>> _loadScripts;
    std::map<UnitKey, FullScreenUnit> _units;
    // Keyed by id alone, so one id is either a banner or a medium rectangle, not both.
    std::map<std::string, ViewSlot> _views;
    bool _initialized = false;
    // Tells a start in flight from a failed one. Both leave _initialized false, but only the first
    // makes a new InitializeSdk call ignored.
    bool _starting = false;
    int _successfulStarts = 0;
    std::string _userId;
};

}  // namespace engine
