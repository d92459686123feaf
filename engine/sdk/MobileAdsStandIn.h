#pragma once
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/IMobileAdsSdk.h"
#include "engine/sdk/MobileAdsScript.h"
#include "engine/sdk/SdkStandInBase.h"

namespace engine {

// The second ad network on Linux: starts, loads and shows answer through the SDK tick as their
// scripts say, and otherwise as its settings (the host's defaults) say. Create it with
// std::make_shared.
class MobileAdsStandIn : public IMobileAdsSdk, public SdkStandInBase<MobileAdsStandIn> {
public:
    explicit MobileAdsStandIn(MobileAdsSettings settings = {});

    void SetRequestConfiguration(const MobileAdsRequestConfiguration& configuration) override;
    void SetRaiseAdEventsOnMainThread(bool value) override;
    void SetIosAppPauseOnBackground(bool value) override;
    void Initialize(Delegate<void(std::optional<MobileAdsInitStatus>)> done) override;
    void OpenAdInspector(Delegate<void(std::optional<MobileAdsError>)> done) override;
    void LoadInterstitial(const std::string& adUnitId, const MobileAdsRequest& request,
                          MobileAdsLoadCallback done) override {
        Load(MobileAdsFormat::Interstitial, adUnitId, request, std::move(done));
    }
    void LoadRewarded(const std::string& adUnitId, const MobileAdsRequest& request,
                      MobileAdsLoadCallback done) override {
        Load(MobileAdsFormat::Rewarded, adUnitId, request, std::move(done));
    }
    void LoadAppOpen(const std::string& adUnitId, const MobileAdsRequest& request,
                     MobileAdsLoadCallback done) override {
        Load(MobileAdsFormat::AppOpen, adUnitId, request, std::move(done));
    }
    std::shared_ptr<MobileAdsBannerView> CreateBannerView(const std::string& adUnitId, MobileAdsSize size,
                                                          MobileAdsPosition position) override;
    std::shared_ptr<MobileAdsNativeLoader> CreateNativeAdLoader(const std::string& adUnitId) override;

    // ---- Test controls ----
    // The next starts answer so, in order; afterwards the settings' start.
    void ScriptInitialize(MobileAdsInitScript script) { _initScripts.push_back(std::move(script)); }
    // The next load attempts of this unit (any format, views and native loaders included).
    void ScriptLoad(const std::string& adUnitId, MobileAdsLoadScript script);
    // What every load answers from now on when no scripted attempt is left, in place of the
    // settings' load: the network filling again or running dry.
    void SetUsualLoad(MobileAdsLoadScript script) { _settings.load = std::move(script); }
    // The next inspector opening answers with this error (none: it opens).
    void ScriptAdInspector(std::optional<MobileAdsError> error, SdkDelay delay = {});

    const MobileAdsRequestConfiguration& RequestConfiguration() const { return _configuration; }
    bool RaisesAdEventsOnMainThreadFlag() const { return _raiseOnMainThread; }
    std::optional<bool> IosAppPauseOnBackground() const { return _iosPause; }
    bool IsInitialized() const { return _initialized; }
    // Everything the network made that is still alive, in order.
    std::vector<std::shared_ptr<MobileAdsFullScreenAd>> Ads() const { return Alive(_ads); }
    std::vector<std::shared_ptr<MobileAdsBannerView>> BannerViews() const { return Alive(_banners); }
    std::vector<std::shared_ptr<MobileAdsNativeLoader>> NativeLoaders() const { return Alive(_nativeLoaders); }

private:
    void Load(MobileAdsFormat format, const std::string& adUnitId, const MobileAdsRequest& request,
              MobileAdsLoadCallback done);
    MobileAdsLoadScript NextLoad(const std::string& adUnitId);
    MobileAdsScriptSource Scripts();
    SdkShowScript UsualShow(MobileAdsFormat format) const;
    template <class T>
    static void Keep(std::vector<std::weak_ptr<T>>& list, const std::shared_ptr<T>& made) {
        std::erase_if(list, [](const std::weak_ptr<T>& w) { return w.expired(); });
        list.push_back(made);
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> Alive(const std::vector<std::weak_ptr<T>>& list) {
        std::vector<std::shared_ptr<T>> out;
        for (auto& w : list)
            if (auto p = w.lock()) out.push_back(p);
        return out;
    }

    MobileAdsSettings _settings;
    std::deque<MobileAdsInitScript> _initScripts;
    std::map<std::string, std::deque<MobileAdsLoadScript>> _loadScripts;
    struct InspectorScript {
        std::optional<MobileAdsError> error;
        SdkDelay delay;
    };
    std::deque<InspectorScript> _inspectorScripts;
    MobileAdsRequestConfiguration _configuration;
    bool _raiseOnMainThread = false;
    std::optional<bool> _iosPause;
    bool _initialized = false;
    std::vector<std::weak_ptr<MobileAdsFullScreenAd>> _ads;
    std::vector<std::weak_ptr<MobileAdsBannerView>> _banners;
    std::vector<std::weak_ptr<MobileAdsNativeLoader>> _nativeLoaders;
};

}  // namespace engine
