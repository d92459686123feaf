/*
 * Carries remote values from a fetch into the asset's records and answers typed reads from them.
 * Creation loads the records and indexes them by name; the readiness event then starts a chain of
 * coroutines: defaults, fetch, activation, refresh. Each step awaits the one before, and a
 * component that died meanwhile ends the chain. Reads go through the index straight to the
 * records, so they work before, during and after a fetch.
 */
#include "services/remoteconfig/RemoteConfigControl.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/sdk/RemoteConfig.h"
#include "engine/sdk/SdkTask.h"
#include "services/analytics/FirebaseInitialize.h"

RINGLET_DEFINE_TYPE(RemoteConfigControl, "RemoteConfigControl") {
    type.Field("_remoteVariableInfoSO", &RemoteConfigControl::_remoteVariableInfoSO);
}

engine::Event<void()> RemoteConfigControl::OnFetchDone;

namespace {

using engine::Log;

// Kept outside the component: creating another one replaces the instance but leaves isFetchDone as
// it was.
struct ControlState {
    engine::Ref<RemoteConfigControl> instance;
    bool isFetchDone = false;
};

// Built on first use, so it does not depend on the order in which static objects of different
// sources are initialized.
ControlState& State() {
    static ControlState state;
    return state;
}

// The comma expression registers the reset during static initialization and then yields true for
// the constant.
[[maybe_unused]] const bool kStaticsReset = (engine::StaticReset::Register([] {
                                                State() = ControlState{};
                                                RemoteConfigControl::OnFetchDone.Clear();
                                            }),
                                            true);

// Hands the defaults over and goes on once the service has taken them: before that it may serve
// a static value for a key the server does not define.
engine::Task<> HandOverDefaults(std::shared_ptr<engine::IRemoteConfig> service,
                                std::map<std::string, engine::RemoteConfigDefault> defaults) {
    // The flag is shared with the callback, which may run after this coroutine's frame is gone. If
    // the callback runs within SetDefaults, the flag is already true when the wait begins.
    auto takenOver = std::make_shared<bool>(false);
    service->SetDefaults(defaults, [takenOver] { *takenOver = true; });
    engine::TaskWait taken = engine::Tasks::WaitUntil([takenOver] { return *takenOver; });
    co_await taken;
}

// Answers whether anything new was activated; either way the fetched values are then the
// active ones.
engine::Task<bool> ActivateFetched(std::shared_ptr<engine::IRemoteConfig> service) {
    // Turns the callback into a task. The lambda holds its own reference to the service.
    return engine::SdkAwait<bool>([service](std::function<void(bool)> done) {
        service->Activate(engine::Delegate<void(bool)>(std::move(done)));
    });
}

}  // namespace

RemoteConfigControl* RemoteConfigControl::Instance() { return State().instance.Get(); }

bool RemoteConfigControl::IsFetchDone() { return State().isFetchDone; }

void RemoteConfigControl::OnCreate() {
    State().instance = this;
    _remoteVariables.clear();
    if (!_remoteVariableInfoSO) {
        Log::Error("RemoteConfigControl has no RemoteVariableInfoSO: no remote variable can be read.", this);
        return;
    }
    // The index stores addresses of the asset's records, so that list must not be resized while
    // this component is in use. For a repeated name emplace leaves the first address in place.
    for (RemoteVariableInfo& info : _remoteVariableInfoSO->RemoteVariableInfos()) {
        info.LoadData();
        if (!_remoteVariables.emplace(info.Name, &info).second)
            Log::Warning("The remote variable " + info.Name + " has a second record in " +
                             _remoteVariableInfoSO->GetName() + "; the first one is read.",
                         this);
    }
}

// Subscribing and unsubscribing both build the handler here, so both name the same object and
// method.
engine::Delegate<void()> RemoteConfigControl::InitHandler() {
    return engine::Delegate<void()>::Bind(this, &RemoteConfigControl::Init);
}

void RemoteConfigControl::OnEnable() { FirebaseInitialize::OnInitDone += InitHandler(); }

void RemoteConfigControl::OnDisable() { FirebaseInitialize::OnInitDone -= InitHandler(); }

void RemoteConfigControl::Init() {
    std::map<std::string, engine::RemoteConfigDefault> defaults;
    // A record with no default to offer is left out. Without an asset the map stays empty and the
    // fetch still runs.
    if (_remoteVariableInfoSO)
        for (const RemoteVariableInfo& info : _remoteVariableInfoSO->RemoteVariableInfos())
            if (auto value = info.ServiceDefault()) defaults.emplace(info.Name, std::move(*value));
    Log::Info("RemoteConfig configured and ready!", this);
    // Detached: Init returns at once, and the chain goes on by itself.
    HandOverDefaultsAndFetch(engine::RemoteConfig::Shared(), std::move(defaults)).Detach();
}

engine::Task<> RemoteConfigControl::HandOverDefaultsAndFetch(
    std::shared_ptr<engine::IRemoteConfig> service, std::map<std::string, engine::RemoteConfigDefault> defaults) {
    engine::Task<> handedOver = HandOverDefaults(service, std::move(defaults));
    co_await handedOver;
    // The frame keeps the service alive but not this component, so members may be touched after a
    // wait only once this check has passed.
    if (!IsAlive()) co_return;
    engine::Task<> fetch = FetchDataAsync(std::move(service));
    co_await fetch;
}

engine::Task<> RemoteConfigControl::FetchDataAsync(std::shared_ptr<engine::IRemoteConfig> service) {
    Log::Info("Fetching data...", this);
    engine::SdkTaskOutcome outcome;
    // Covers both a throw from the call itself and one from the awaited task. The handler only
    // records the outcome, as co_await is not allowed inside a catch block.
    try {
        engine::Task<engine::SdkTaskOutcome> fetch = service->FetchAsync(engine::TimeSpan{});
        outcome = co_await fetch;
    } catch (const std::exception& e) {
        // A fetch that throws has ended too: it faulted.
        outcome = {engine::SdkTaskStatus::Faulted, e.what()};
    }
    if (!IsAlive()) co_return;
    engine::Task<> complete = FetchComplete(std::move(service), std::move(outcome));
    co_await complete;
}

engine::Task<> RemoteConfigControl::FetchComplete(std::shared_ptr<engine::IRemoteConfig> service,
                                                  engine::SdkTaskOutcome outcome) {
    // The outcome only selects a log line; whether to go on is decided by the service's last fetch
    // status below.
    if (outcome.IsCanceled()) Log::Warning("Fetch canceled.", this);
    else if (outcome.IsFaulted()) Log::Warning("Fetch encountered an error.", this);
    else if (outcome.IsCompletedSuccessfully()) Log::Info("Fetch completed successfully!", this);

    const engine::RemoteConfigFetchInfo info = service->Info();
    switch (info.lastFetchStatus) {
        case engine::FetchOutcome::Pending:
            Log::Info("Latest Fetch call still pending.", this);
            co_return;
        case engine::FetchOutcome::Failure:
            if (info.lastFetchFailureReason == engine::FetchFailure::Throttled)
                Log::Warning("Fetch throttled until " + info.throttledEndTime.ToIsoString(), this);
            else if (info.lastFetchFailureReason == engine::FetchFailure::Error)
                Log::Warning("Fetch failed for unknown reason", this);
            co_return;
        case engine::FetchOutcome::Success: break;
    }
    // Until the activation has applied, the service still serves the earlier values or the
    // in-app defaults, which must not be taken over (and cached) in place of the fetched ones.
    engine::Task<bool> activation = ActivateFetched(service);
    // The answer is dropped: even with nothing newly activated, the values are taken over and
    // OnFetchDone is raised.
    co_await activation;
    if (!IsAlive()) co_return;
    Log::Info(engine::Format("Remote data loaded and ready (last fetch time {0}).", info.fetchTime.ToIsoString()),
              this);
    RefreshProperties(*service);
}

void RemoteConfigControl::RefreshProperties(const engine::IRemoteConfig& service) {
    if (_remoteVariableInfoSO) {
        for (RemoteVariableInfo& info : _remoteVariableInfoSO->RemoteVariableInfos()) {
            const engine::RemoteConfigValue value = service.GetValue(info.Name);
            // A value that does not fit skips just this record: SaveData is not reached, and the
            // loop goes on with the next.
            if (!info.SetValue(value)) {
                Log::Warning("The remote value \"" + value.StringValue() + "\" of " + info.Name + " is not a " +
                                 engine::NameOf(info.TypeVariable) + "; the variable keeps its value.",
                             this);
                continue;
            }
            info.SaveData();
        }
    }
    // Set after the loop and before the event, so a handler of OnFetchDone finds the new values in
    // place and IsFetchDone() true.
    State().isFetchDone = true;
    OnFetchDone.Invoke();
    Log::Info("RefreshProperties", this);
}

// Goes from enumerator to key text to record. The reference points into the asset, not to a copy,
// so a later refresh shows through it.
const RemoteVariableInfo& RemoteConfigControl::Record(EnumRemoteVariable key) const {
    const char* name = engine::NameOf(key);
    auto it = _remoteVariables.find(name);
    if (it == _remoteVariables.end())
        throw std::out_of_range(std::string("The remote variable ") + name + " has no record in the asset.");
    return *it->second;
}

std::any RemoteConfigControl::GetValue(EnumRemoteVariable key) const { return Record(key).GetValue(); }

bool RemoteConfigControl::GetBool(EnumRemoteVariable key) const { return std::any_cast<bool>(GetValue(key)); }

// any_cast wants the exact type and converts nothing: GetDouble on a record holding a std::int64_t
// throws.
std::int64_t RemoteConfigControl::GetLong(EnumRemoteVariable key) const {
    return std::any_cast<std::int64_t>(GetValue(key));
}

double RemoteConfigControl::GetDouble(EnumRemoteVariable key) const { return std::any_cast<double>(GetValue(key)); }

// Reads the record directly, because an absent text comes out of GetValue as an empty std::any,
// and unboxing that would throw instead of answering none. The type check keeps the exception the
// other getters give for a wrong type.
std::optional<std::string> RemoteConfigControl::GetText(EnumRemoteVariable key) const {
    const RemoteVariableInfo& info = Record(key);
    if (info.TypeVariable != RemoteVariableInfo::EnumVariable::StringValue) throw std::bad_any_cast();
    return info.ValueString;
}
