/*
 * Plays the ad network from queued scripts, falling back to the settings when a queue is empty. A
 * call takes its script immediately, and the answer follows through Later after the script's
 * delay. Full-screen loads are answered here, while banner views and native loaders get a script
 * source that leads back to NextLoad, so all formats of a unit share one queue. The network tracks
 * what it makes through weak pointers only, so callers own the ads, views and loaders.
 */
#include "engine/sdk/MobileAdsStandIn.h"

namespace engine {

MobileAdsStandIn::MobileAdsStandIn(MobileAdsSettings settings)
    : SdkStandInBase("MobileAds"), _settings(std::move(settings)) {}

void MobileAdsStandIn::SetRequestConfiguration(const MobileAdsRequestConfiguration& configuration) {
    std::vector<std::string> args;
    for (auto& id : configuration.testDeviceIds) args.push_back(id);
    _log->Call("SetRequestConfiguration", args);
    _configuration = configuration;
}

void MobileAdsStandIn::SetRaiseAdEventsOnMainThread(bool value) {
    _log->Call("SetRaiseAdEventsOnMainThread", {value ? "true" : "false"});
    _raiseOnMainThread = value;
}

void MobileAdsStandIn::SetIosAppPauseOnBackground(bool value) {
    _log->Call("SetIosAppPauseOnBackground", {value ? "true" : "false"});
    _iosPause = value;
}

void MobileAdsStandIn::Initialize(Delegate<void(std::optional<MobileAdsInitStatus>)> done) {
    _log->Call("Initialize");
    MobileAdsInitScript script = _settings.initialize;
    if (!_initScripts.empty()) {
        script = std::move(_initScripts.front());
        _initScripts.pop_front();
    }
    // A start scripted not to answer still uses up its script, and its callback is dropped without
    // being called.
    if (!script.answers) return;
    SdkDelay delay = script.delay;
    Later(delay, [done = std::move(done), status = std::move(script.status)](MobileAdsStandIn& self) {
        // Completing without a status still calls back, but does not mark the network as
        // initialized.
        if (status) self._initialized = true;
        self._log->Callback("InitializeDone", {status ? "status" : "none"});
        if (done.IsAlive()) done(status);
    });
}

void MobileAdsStandIn::OpenAdInspector(Delegate<void(std::optional<MobileAdsError>)> done) {
    _log->Call("OpenAdInspector");
    // With nothing queued, this default carries no error, so the inspector reports success.
    InspectorScript script;
    if (!_inspectorScripts.empty()) {
        script = std::move(_inspectorScripts.front());
        _inspectorScripts.pop_front();
    }
    SdkDelay delay = script.delay;
    Later(delay, [done = std::move(done), error = std::move(script.error)](MobileAdsStandIn& self) {
        self._log->Callback("AdInspectorDone", {error ? error->ToString() : "none"});
        if (done.IsAlive()) done(error);
    });
}

void MobileAdsStandIn::ScriptAdInspector(std::optional<MobileAdsError> error, SdkDelay delay) {
    _inspectorScripts.push_back({std::move(error), delay});
}

void MobileAdsStandIn::ScriptLoad(const std::string& adUnitId, MobileAdsLoadScript script) {
    _loadScripts[adUnitId].push_back(std::move(script));
}

MobileAdsLoadScript MobileAdsStandIn::NextLoad(const std::string& adUnitId) {
    auto it = _loadScripts.find(adUnitId);
    // With two scripts queued for a unit, its first two loads take them in order and the third
    // gets a copy of the usual load. An emptied queue stays in the map, hence the second check.
    if (it == _loadScripts.end() || it->second.empty()) return _settings.load;
    MobileAdsLoadScript s = std::move(it->second.front());
    it->second.pop_front();
    return s;
}

MobileAdsScriptSource MobileAdsStandIn::Scripts() {
    // Views and loaders may outlive the network, so the source holds it weakly. Once the network
    // is gone, a load gets the default script, whose outcome is an ad.
    std::weak_ptr<MobileAdsStandIn> weak = weak_from_this();
    return [weak](const std::string& adUnitId) {
        auto self = weak.lock();
        return self ? self->NextLoad(adUnitId) : MobileAdsLoadScript{};
    };
}

SdkShowScript MobileAdsStandIn::UsualShow(MobileAdsFormat format) const {
    SdkShowScript s;
    s.Then(SdkShowEvent::Displayed).Then(SdkShowEvent::Impression).Then(SdkShowEvent::Paid);
    // The display time is placed on the step that ends the wait: with 3 seconds, a rewarded ad
    // gives its reward after 3 and then closes, while other formats close after 3.
    if (format == MobileAdsFormat::Rewarded)
        s.Then(SdkShowEvent::Reward, SdkDelay::Seconds(_settings.displaySeconds)).Then(SdkShowEvent::Hidden);
    else
        s.Then(SdkShowEvent::Hidden, SdkDelay::Seconds(_settings.displaySeconds));
    return s;
}

void MobileAdsStandIn::Load(MobileAdsFormat format, const std::string& adUnitId, const MobileAdsRequest& request,
                            MobileAdsLoadCallback done) {
    (void)request;
    _log->Call(std::string("Load") + NameOf(format), {adUnitId});
    // Chosen at request time, so a later SetUsualLoad does not alter a load already pending.
    MobileAdsLoadScript script = NextLoad(adUnitId);
    SdkDelay delay = script.delay;
    Later(delay, [format, adUnitId, done = std::move(done), script = std::move(script)](MobileAdsStandIn& self) {
        std::shared_ptr<MobileAdsFullScreenAd> ad;
        std::optional<MobileAdsError> error;
        if (script.outcome == MobileAdsLoadOutcome::Ad) {
            SdkShowScript show = script.show ? *script.show : self.UsualShow(format);
            ad = std::make_shared<MobileAdsFullScreenAd>(format, adUnitId, script, std::move(show), self._log);
            // Listed before the callback runs, so Ads() already includes it there. If the callback
            // keeps no copy, the ad dies with this lambda call and drops out of that list.
            Keep(self._ads, ad);
        } else if (script.outcome == MobileAdsLoadOutcome::Error) {
            error = script.error;
        }
        self._log->Callback(std::string("Load") + NameOf(format) + "Done",
                            {adUnitId, ad ? "ad" : "no ad", error ? error->ToString() : "ok"});
        // For the Neither outcome both values are empty, so callers must not take a missing error
        // as proof of an ad.
        if (done.IsAlive()) done(ad, error);
    });
}

std::shared_ptr<MobileAdsBannerView> MobileAdsStandIn::CreateBannerView(const std::string& adUnitId, MobileAdsSize size,
                                                                        MobileAdsPosition position) {
    _log->Call("CreateBannerView", {adUnitId, std::to_string(size.width) + "x" + std::to_string(size.height),
                                    NameOf(position)});
    // The view shares this network's call log, so its entries appear in order with the network's
    // own.
    auto view = std::make_shared<MobileAdsBannerView>(adUnitId, size, position, Scripts(), _log);
    Keep(_banners, view);
    return view;
}

std::shared_ptr<MobileAdsNativeLoader> MobileAdsStandIn::CreateNativeAdLoader(const std::string& adUnitId) {
    _log->Call("CreateNativeAdLoader", {adUnitId});
    auto loader = std::make_shared<MobileAdsNativeLoader>(adUnitId, Scripts(), _log);
    Keep(_nativeLoaders, loader);
    return loader;
}

}  // namespace engine
