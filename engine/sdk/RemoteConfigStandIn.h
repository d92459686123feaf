#pragma once
#include <deque>
#include <map>
#include <optional>
#include <string>

#include "engine/sdk/IRemoteConfig.h"
#include "engine/sdk/SdkStandInBase.h"

namespace engine {

// The remote-configuration service on Linux. Its server holds the values of the settings'
// document plus those a test sets; fetches end as scripted (the settings' fetch otherwise) and
// an activation applies within the call or some frames later, as a test chooses. Create it with
// std::make_shared.
class RemoteConfigStandIn : public IRemoteConfig, public SdkStandInBase<RemoteConfigStandIn> {
public:
    explicit RemoteConfigStandIn(RemoteConfigSettings settings = {});

    void SetDefaults(const std::map<std::string, RemoteConfigDefault>& defaults, Delegate<void()> done) override;
    void Fetch(TimeSpan cacheExpiration, Delegate<void(const SdkTaskOutcome&)> done) override;
    RemoteConfigFetchInfo Info() const override { return _info; }
    void Activate(Delegate<void(bool)> done) override;
    RemoteConfigValue GetValue(const std::string& key) const override;

    // ---- Test controls ----
    // Server values, as texts; they stand above those of the settings' document.
    void SetServerValue(const std::string& key, std::string text) { _serverValues[key] = std::move(text); }
    void RemoveServerValue(const std::string& key) { _serverValues.erase(key); }
    // The next fetches end so, in order; afterwards the settings' fetch.
    void ScriptFetch(RemoteConfigFetchScript script) { _fetchScripts.push_back(std::move(script)); }
    // Frames after Activate before fetched values are served (0: within the call).
    void SetActivationFrames(int frames) { _settings.activationFrames = frames; }
    // True between Activate and the moment its values are served.
    bool IsActivationPending() const { return _activationPending; }
    int FetchCount() const { return _fetches; }

private:
    // The server's values: the document's, then the scripted ones; none when the document is
    // named but cannot be read.
    std::optional<std::map<std::string, std::string>> ServerValues() const;
    void Answer(const RemoteConfigFetchScript& script, Delegate<void(const SdkTaskOutcome&)> done);

    RemoteConfigSettings _settings;
    std::map<std::string, std::string> _defaults;
    std::map<std::string, std::string> _serverValues;
    std::map<std::string, std::string> _fetched;
    std::map<std::string, std::string> _active;
    std::deque<RemoteConfigFetchScript> _fetchScripts;
    RemoteConfigFetchInfo _info;
    int _fetchedGeneration = 0;
    int _activeGeneration = 0;
    bool _activationPending = false;
    int _fetches = 0;
};

}  // namespace engine
