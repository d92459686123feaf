#pragma once
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/loop/Task.h"
#include "engine/object/Ref.h"
#include "engine/object/Script.h"
#include "engine/sdk/IRemoteConfig.h"
#include "services/remoteconfig/EnumRemoteVariable.h"
#include "services/remoteconfig/RemoteVariableInfoSO.h"

// The one owner of the remote variables. From its creation every variable reads as the value
// cached by the last successful fetch, else as the asset's default; once the analytics service
// reports ready it hands the defaults to the remote-configuration service, fetches, activates,
// and only when both the defaults and the activation are in place takes over and caches every
// variable and raises OnFetchDone. A fetch that does not succeed changes nothing.
class RemoteConfigControl : public engine::Script {
    RINGLET_TYPE(RemoteConfigControl, engine::Script)
public:
    // The component, once created; none before.
    static RemoteConfigControl* Instance();
    // Raised after each successful fetch has been applied and cached.
    static engine::Event<void()> OnFetchDone;
    // Whether a fetch of this run has been applied.
    static bool IsFetchDone();

    // The current value boxed in its type (bool, double, std::int64_t, std::string); nothing for
    // an absent text. A key without a record in the asset throws std::out_of_range; unboxing to
    // another type than the record's throws std::bad_any_cast.
    std::any GetValue(EnumRemoteVariable key) const;
    // The same, unboxed (std::bad_any_cast for a variable of another type).
    bool GetBool(EnumRemoteVariable key) const;
    std::int64_t GetLong(EnumRemoteVariable key) const;
    double GetDouble(EnumRemoteVariable key) const;
    // None for an absent text.
    std::optional<std::string> GetText(EnumRemoteVariable key) const;

    // The readiness handler: hands over the defaults and fetches.
    void Init();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task<> HandOverDefaultsAndFetch(std::shared_ptr<engine::IRemoteConfig> service,
                                            std::map<std::string, engine::RemoteConfigDefault> defaults);
    engine::Task<> FetchDataAsync(std::shared_ptr<engine::IRemoteConfig> service);
    engine::Task<> FetchComplete(std::shared_ptr<engine::IRemoteConfig> service, engine::SdkTaskOutcome outcome);
    void RefreshProperties(const engine::IRemoteConfig& service);
    const RemoteVariableInfo& Record(EnumRemoteVariable key) const;
    engine::Delegate<void()> InitHandler();

    engine::Ref<RemoteVariableInfoSO> _remoteVariableInfoSO;
    std::map<std::string, RemoteVariableInfo*> _remoteVariables;
};
