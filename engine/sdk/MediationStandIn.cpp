/*
 * Imitates a mediation ad network: calls are logged, and their outcomes are raised as events
 * through Later or a played show script. Loads take the next script queued for their ad unit, or
 * the settings' load when none is queued, and can fill only after InitializeSdk has succeeded.
 * Full-screen ads live in _units and go from idle to loading to ready, and back to idle when
 * shown. Banners and medium rectangles live in _views, where a generation number tells a current
 * answer from an outdated one.
 */
#include "engine/sdk/MediationStandIn.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// A format's word in the names of the calls the stand-in logs ("LoadRewardedAd", "ShowBanner").
struct CallWords {
    static constexpr EnumName<MediationAdFormat> entries[] = {
        {MediationAdFormat::Interstitial, "Interstitial"}, {MediationAdFormat::Rewarded, "RewardedAd"},
        {MediationAdFormat::AppOpen, "AppOpenAd"}, {MediationAdFormat::Banner, "Banner"},
        {MediationAdFormat::MRec, "MRec"}};
};

// Picks the CallWords table. Plain NameOf(format) uses the enum's own names, which go into
// AdDetails.
std::string FormatName(MediationAdFormat format) { return NameOf<MediationAdFormat, CallWords>(format); }

const AdFailure kNotInitialised{-5601, "The SDK is not initialised."};
const AdFailure kNotReady{-24, "The ad is not ready to be shown."};
const AdFailure kDisplayFailed{-23, "The ad failed to display."};

}  // namespace

MediationStandIn::MediationStandIn(MediationSettings settings)
    : SdkStandInBase("Mediation"), _settings(std::move(settings)) {}

// ---- Start ----

void MediationStandIn::InitializeSdk() {
    // Logged ahead of the checks, so ignored and refused calls appear in the log too.
    _log->Call("InitializeSdk");
    // A second start, whether during the first or after its success, must not schedule another
    // OnSdkInitialized.
    if (_initialized || _starting) {
        _log->Note("InitializeSdkIgnored", {_initialized ? "initialised" : "starting"});
        return;
    }
    // Refusing here leaves _starting false and uses up no start script.
    if (_settings.sdkKey.empty()) {
        _log->Note("InitializeSdkRefused", {"no SDK key"});
        Log::Error("The mediation ad network has no SDK key in its settings and does not start.");
        return;
    }
    MediationStartScript script = _settings.start;
    // Each accepted start takes one script, oldest first; with none left the settings' start
    // applies.
    if (!_startScripts.empty()) {
        script = _startScripts.front();
        _startScripts.pop_front();
    }
    _starting = true;
    // _starting stays true, so every further InitializeSdk is ignored as "starting".
    if (script.outcome == MediationStartOutcome::NeverAnswers) return;
    bool ready = script.outcome == MediationStartOutcome::Ready;
    Later(script.delay, [ready](MediationStandIn& self) {
        // Cleared on failure as well, which lets a later InitializeSdk pass the guard and try
        // again.
        self._starting = false;
        if (!ready) {
            self._log->Note("StartFailed");
            return;
        }
        // Set before the event, so a handler of OnSdkInitialized can already load ads.
        self._initialized = true;
        ++self._successfulStarts;
        self._log->Callback("OnSdkInitialized");
        self.OnSdkInitialized.Invoke(MediationSdkConfiguration{true, "US"});
    });
}

void MediationStandIn::SetUserId(const std::string& userId) {
    _log->Call("SetUserId", {userId});
    _userId = userId;
}

// Scripts are queued by ad unit id alone, so all formats using the same id draw from one queue.
void MediationStandIn::ScriptLoad(const std::string& adUnitId, MediationLoadScript script) {
    _loadScripts[adUnitId].push_back(std::move(script));
}

// With two scripts queued, the first load takes the first, the second load the second, and the
// third gets _settings.load. A drained queue stays in the map, hence the check for empty as well
// as for missing.
MediationLoadScript MediationStandIn::NextLoad(const std::string& adUnitId) {
    auto it = _loadScripts.find(adUnitId);
    if (it == _loadScripts.end() || it->second.empty()) return _settings.load;
    MediationLoadScript s = std::move(it->second.front());
    it->second.pop_front();
    return s;
}

MediationAdEvents& MediationStandIn::EventsOf(MediationAdFormat format) {
    switch (format) {
        case MediationAdFormat::Interstitial: return Interstitial;
        case MediationAdFormat::Rewarded: return Rewarded;
        case MediationAdFormat::AppOpen: return AppOpen;
        case MediationAdFormat::Banner: return Banner;
        case MediationAdFormat::MRec: return MRec;
    }
    // Only a value outside the enumerators gets here.
    return Interstitial;
}

// Load events pass an empty placement, since a placement is known only once the ad is shown.
AdDetails MediationStandIn::InfoFor(MediationAdFormat format, const std::string& adUnitId,
                                         const MediationLoadScript& ad, const std::string& placement) {
    return AdDetails{adUnitId, NameOf(format), ad.networkName, ad.networkPlacement, placement, ad.revenue};
}

void MediationStandIn::LogCallback(const char* name, MediationAdFormat format, const std::string& adUnitId) {
    _log->Callback(name, {FormatName(format), adUnitId});
}

// ---- Full-screen formats ----

void MediationStandIn::Load(MediationAdFormat format, const std::string& adUnitId) {
    _log->Call("Load" + FormatName(format), {adUnitId});
    // A load before the start fails without touching the unit or its script queue, so the same
    // load after the start still gets the first script.
    if (!_initialized) {
        Later({}, [format, adUnitId](MediationStandIn& self) {
            self.LogCallback("OnAdLoadFailed", format, adUnitId);
            self.EventsOf(format).OnAdLoadFailed.Invoke(adUnitId, kNotInitialised);
        });
        return;
    }
    // The key holds the format too: the same id loaded as interstitial and as rewarded gives two
    // independent units.
    auto& unit = _units[{format, adUnitId}];
    // A repeated load raises no event of its own. While loading, the caller gets the events of the
    // first load; when ready, the ad is kept.
    if (unit.state != UnitState::Idle) {
        _log->Note("LoadIgnored", {adUnitId, unit.state == UnitState::Loading ? "loading" : "ready"});
        return;
    }
    unit.state = UnitState::Loading;
    MediationLoadScript script = NextLoad(adUnitId);
    // Read out beforehand because the call below moves script into the lambda, and the order in
    // which arguments are evaluated is not fixed.
    SdkDelay delay = script.delay;
    Later(delay, [format, adUnitId, script = std::move(script)](MediationStandIn& self) {
        // Neither Load nor Show changes a unit that is Loading, so this answer needs no generation
        // check, unlike that of a view.
        auto& u = self._units[{format, adUnitId}];
        if (script.fills) {
            // State and ad are stored before the event, so a handler of OnAdLoaded may show the ad
            // straight away.
            u.state = UnitState::Ready;
            u.ad = script;
            self.LogCallback("OnAdLoaded", format, adUnitId);
            self.EventsOf(format).OnAdLoaded.Invoke(adUnitId, InfoFor(format, adUnitId, script, ""));
        } else {
            // Idle before the event, so a handler can retry with Load; a unit still marked Loading
            // would ignore it.
            u.state = UnitState::Idle;
            self.LogCallback("OnAdLoadFailed", format, adUnitId);
            self.EventsOf(format).OnAdLoadFailed.Invoke(adUnitId, script.error);
        }
    });
}

bool MediationStandIn::IsReady(MediationAdFormat format, const std::string& adUnitId) const {
    // Uses find because merely asking must not add a unit.
    auto it = _units.find({format, adUnitId});
    return it != _units.end() && it->second.state == UnitState::Ready;
}

SdkShowScript MediationStandIn::UsualShow(MediationAdFormat format) const {
    SdkShowScript s;
    s.Then(SdkShowEvent::Displayed).Then(SdkShowEvent::Paid);
    // The time on screen sits on the first step that follows it. With displaySeconds 3, a rewarded
    // ad waits 3 seconds before Reward and then hides, while other formats wait 3 seconds before
    // Hidden. The reward thus precedes the hiding.
    if (format == MediationAdFormat::Rewarded)
        s.Then(SdkShowEvent::Reward, SdkDelay::Seconds(_settings.displaySeconds)).Then(SdkShowEvent::Hidden);
    else
        s.Then(SdkShowEvent::Hidden, SdkDelay::Seconds(_settings.displaySeconds));
    return s;
}

void MediationStandIn::Show(MediationAdFormat format, const std::string& adUnitId, const std::string& placement) {
    _log->Call("Show" + FormatName(format), {adUnitId, placement});
    auto& unit = _units[{format, adUnitId}];
    if (unit.state != UnitState::Ready) {
        // Filled with blanks and zero revenue, not from unit.ad, which may still hold an ad that
        // was shown earlier.
        AdDetails info{adUnitId, NameOf(format), "", "", placement, 0};
        Later({}, [format, adUnitId, info](MediationStandIn& self) {
            self.LogCallback("OnAdDisplayFailed", format, adUnitId);
            self.EventsOf(format).OnAdDisplayFailed.Invoke(adUnitId, kNotReady, info);
        });
        return;
    }
    // Showing uses the ad up: the unit is free for the next load at once.
    unit.state = UnitState::Idle;
    // Info, show script and reward are copied out of the unit, because a load started while this
    // ad is on screen may overwrite unit.ad.
    AdDetails info = InfoFor(format, adUnitId, unit.ad, placement);
    SdkShowScript show = unit.ad.show ? *unit.ad.show : UsualShow(format);
    std::weak_ptr<MediationStandIn> weak = weak_from_this();
    SdkFullScreenShow::Play(std::move(show), [weak, format, adUnitId, info, reward = unit.ad.reward](SdkShowEvent e) {
        if (auto self = weak.lock()) self->OnShowEvent(format, adUnitId, info, reward, e);
    });
}

void MediationStandIn::OnShowEvent(MediationAdFormat format, const std::string& adUnitId,
                                   const AdDetails& info, const MediationReward& reward, SdkShowEvent event) {
    // Every event that is raised is logged first, so the log entry precedes whatever the handlers
    // log.
    auto& events = EventsOf(format);
    switch (event) {
        case SdkShowEvent::Displayed:
            LogCallback("OnAdDisplayed", format, adUnitId);
            events.OnAdDisplayed.Invoke(adUnitId, info);
            break;
        case SdkShowEvent::Impression:  // this network reports impressions as revenue only
            break;
        case SdkShowEvent::Clicked:
            LogCallback("OnAdClicked", format, adUnitId);
            events.OnAdClicked.Invoke(adUnitId, info);
            break;
        case SdkShowEvent::Paid:
            LogCallback("OnAdRevenuePaid", format, adUnitId);
            events.OnAdRevenuePaid.Invoke(adUnitId, info);
            break;
        case SdkShowEvent::Reward:
            // A Reward step scripted for another format is skipped without a log entry.
            if (format != MediationAdFormat::Rewarded) break;
            LogCallback("OnAdReceivedReward", format, adUnitId);
            events.OnAdReceivedReward.Invoke(adUnitId, reward, info);
            break;
        case SdkShowEvent::DisplayFailed:
            LogCallback("OnAdDisplayFailed", format, adUnitId);
            events.OnAdDisplayFailed.Invoke(adUnitId, kDisplayFailed, info);
            break;
        case SdkShowEvent::Hidden:
            LogCallback("OnAdHidden", format, adUnitId);
            events.OnAdHidden.Invoke(adUnitId, info);
            break;
    }
}

// ---- Banners and medium rectangles ----

void MediationStandIn::CreateView(MediationAdFormat format, const std::string& adUnitId,
                                  MediationBannerPosition position) {
    _log->Call("Create" + FormatName(format), {adUnitId, NameOf(position)});
    // Creating an id again starts from a fresh state, hidden and not loaded, and may change its
    // format. Two things carry over: loadAttempts, which keeps counting, and the slot's
    // generation, which lets LoadView outdate a load still under way.
    auto& slot = _views[adUnitId];
    MediationViewState fresh;
    fresh.format = format;
    fresh.position = position;
    fresh.loadAttempts = slot.state.loadAttempts;
    slot.state = fresh;
    // The new ad may earn again.
    slot.paid = false;
    LoadView(adUnitId);
}

void MediationStandIn::LoadView(const std::string& adUnitId) {
    auto& slot = _views[adUnitId];
    // If a view is created again while its load is pending, the generation goes from 1 to 2; the
    // first answer still carries 1 and is dropped. Attempts made before the start count as well.
    int generation = ++slot.generation;
    ++slot.state.loadAttempts;
    MediationAdFormat format = slot.state.format;
    // The view itself remains, unloaded, and nothing here retries it once the network has started.
    if (!_initialized) {
        Later({}, [format, adUnitId](MediationStandIn& self) {
            self.LogCallback("OnAdLoadFailed", format, adUnitId);
            self.EventsOf(format).OnAdLoadFailed.Invoke(adUnitId, kNotInitialised);
        });
        return;
    }
    // The script is taken now, so it is spent even if the answer turns out to be outdated.
    MediationLoadScript script = NextLoad(adUnitId);
    SdkDelay delay = script.delay;
    Later(delay, [adUnitId, generation, script = std::move(script)](MediationStandIn& self) {
        auto it = self._views.find(adUnitId);
        if (it == self._views.end() || it->second.generation != generation) return;  // created again since
        auto& view = it->second;
        MediationAdFormat kind = view.state.format;
        if (!script.fills) {
            self.LogCallback("OnAdLoadFailed", kind, adUnitId);
            self.EventsOf(kind).OnAdLoadFailed.Invoke(adUnitId, script.error);
            return;
        }
        // Stored before the event and before PayView, which does nothing for a view that is not
        // loaded.
        view.state.loaded = true;
        view.ad = script;
        self.LogCallback("OnAdLoaded", kind, adUnitId);
        self.EventsOf(kind).OnAdLoaded.Invoke(adUnitId, InfoFor(kind, adUnitId, script, ""));
        // Covers a view shown before its ad arrived. One loaded while hidden is paid from
        // SetVisible instead.
        if (view.state.visible) self.PayView(adUnitId);
    });
}

// A banner earns once per loaded ad, when it is first on screen.
void MediationStandIn::PayView(const std::string& adUnitId) {
    auto& slot = _views[adUnitId];
    if (!slot.state.loaded || slot.paid) return;
    // Marked before the event is raised, so show, hide and show again in quick succession still
    // schedule one payment.
    slot.paid = true;
    int generation = slot.generation;
    Later({}, [adUnitId, generation](MediationStandIn& self) {
        auto it = self._views.find(adUnitId);
        // A view created again in the meantime drops the old ad's payment.
        if (it == self._views.end() || it->second.generation != generation) return;
        MediationAdFormat format = it->second.state.format;
        self.LogCallback("OnAdRevenuePaid", format, adUnitId);
        self.EventsOf(format).OnAdRevenuePaid.Invoke(adUnitId, InfoFor(format, adUnitId, it->second.ad, ""));
    });
}

// Gives the view for a call that needs one, or null after noting why the call is ignored, for
// example "ShowBannerIgnored" with "not created". Callers must check for null.
MediationStandIn::ViewSlot* MediationStandIn::FindView(MediationAdFormat format, const std::string& adUnitId,
                                                        const char* call) {
    auto it = _views.find(adUnitId);
    if (it == _views.end()) {
        _log->Note(std::string(call) + "Ignored", {adUnitId, "not created"});
        return nullptr;
    }
    // Views are keyed by id alone, so a banner call can meet a medium rectangle of the same id; it
    // must not alter it.
    if (it->second.state.format != format) {
        _log->Note(std::string(call) + "Ignored", {adUnitId, std::string("created as ") + NameOf(it->second.state.format)});
        return nullptr;
    }
    return &it->second;
}

void MediationStandIn::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                               const std::string& value) {
    _log->Call("SetBannerExtraParameter", {adUnitId, key, value});
    // The banner must exist first: a parameter set before CreateBanner is logged and noted, but
    // not remembered for later.
    if (auto* v = FindView(MediationAdFormat::Banner, adUnitId, "SetBannerExtraParameter"))
        v->state.extraParameters[key] = value;
}

void MediationStandIn::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
    _log->Call("SetBannerBackgroundColor", {adUnitId, Format("({0}, {1}, {2}, {3})", color.r, color.g, color.b, color.a)});
    if (auto* v = FindView(MediationAdFormat::Banner, adUnitId, "SetBannerBackgroundColor"))
        v->state.backgroundColor = color;
}

void MediationStandIn::SetBannerWidth(const std::string& adUnitId, float width) {
    _log->Call("SetBannerWidth", {adUnitId, Format("{0}", width)});
    if (auto* v = FindView(MediationAdFormat::Banner, adUnitId, "SetBannerWidth")) v->state.width = width;
}

void MediationStandIn::Reposition(MediationAdFormat format, const std::string& adUnitId,
                                  MediationBannerPosition position) {
    // For medium rectangles this gives "UpdateMRecPosition", the name the coordinate overload logs
    // too; the entries differ in their arguments.
    std::string call = "Update" + FormatName(format) + "Position";
    _log->Call(call, {adUnitId, NameOf(position)});
    if (auto* v = FindView(format, adUnitId, call.c_str())) {
        v->state.position = position;
        // The named position takes over again; x and y keep their old values but no longer apply.
        v->state.hasCustomPosition = false;
    }
}

void MediationStandIn::UpdateMRecPosition(const std::string& adUnitId, float x, float y) {
    _log->Call("UpdateMRecPosition", {adUnitId, Format("{0}", x), Format("{0}", y)});
    if (auto* v = FindView(MediationAdFormat::MRec, adUnitId, "UpdateMRecPosition")) {
        // The flag makes x and y count; the named position stays stored beneath.
        v->state.hasCustomPosition = true;
        v->state.x = x;
        v->state.y = y;
    }
}

void MediationStandIn::SetVisible(MediationAdFormat format, const std::string& adUnitId, bool visible) {
    std::string call = (visible ? "Show" : "Hide") + FormatName(format);
    _log->Call(call, {adUnitId});
    auto* v = FindView(format, adUnitId, call.c_str());
    if (!v) return;
    v->state.visible = visible;
    // Called on every show; PayView itself decides whether this ad has yet to earn.
    if (visible) PayView(adUnitId);
}

void MediationStandIn::RaiseViewEvent(const std::string& adUnitId, const char* name) {
    // Copied into a string because the caller's pointer need not stay valid until the deferred
    // lambda runs.
    std::string event = name;
    Later({}, [adUnitId, event](MediationStandIn& self) {
        // No generation is compared, so the event goes to whatever view holds the id when it is
        // raised, and is dropped if there is none.
        auto it = self._views.find(adUnitId);
        if (it == self._views.end()) return;
        MediationAdFormat format = it->second.state.format;
        auto info = InfoFor(format, adUnitId, it->second.ad, "");
        auto& events = self.EventsOf(format);
        self.LogCallback(event.c_str(), format, adUnitId);
        // Names other than these two raise OnAdCollapsed, while the log shows the name as given.
        if (event == "OnAdClicked") events.OnAdClicked.Invoke(adUnitId, info);
        else if (event == "OnAdExpanded") events.OnAdExpanded.Invoke(adUnitId, info);
        else events.OnAdCollapsed.Invoke(adUnitId, info);
    });
}

// Null for an id never created. The pointer leads to the live state, so later calls on the view
// show through it.
const MediationViewState* MediationStandIn::View(const std::string& adUnitId) const {
    auto it = _views.find(adUnitId);
    return it == _views.end() ? nullptr : &it->second.state;
}

}  // namespace engine
