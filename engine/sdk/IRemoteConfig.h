#pragma once
#include <map>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Delegate.h"
#include "engine/loop/Task.h"
#include "engine/sdk/RemoteConfigTypes.h"
#include "engine/sdk/RemoteConfigValue.h"
#include "engine/sdk/SdkTask.h"

namespace engine {

// The remote-configuration service as the app calls it. Answers arrive on the main thread; a
// callback bound to an engine object that died is skipped, and none may be given.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    // The in-app defaults: served for every key the activated fetch does not define. They apply
    // at once; `done` follows in a later frame.
    virtual void SetDefaults(const std::map<std::string, RemoteConfigDefault>& defaults, Delegate<void()> done) = 0;
    // Fetches from the server unless the last successful fetch is younger than cacheExpiration
    // (0: always fetch). Fetched values are served only once activated.
    virtual void Fetch(TimeSpan cacheExpiration, Delegate<void(const SdkTaskOutcome&)> done) = 0;
    // The same as a task that goes on in the routines phase of the frame the answer came in.
    Task<SdkTaskOutcome> FetchAsync(TimeSpan cacheExpiration);
    virtual RemoteConfigFetchInfo Info() const = 0;
    // Makes the last fetched values current; `done` says whether anything new was activated.
    virtual void Activate(Delegate<void(bool activated)> done) = 0;
    // The current value: activated, else the in-app default, else static.
    virtual RemoteConfigValue GetValue(const std::string& key) const = 0;
};

}  // namespace engine
