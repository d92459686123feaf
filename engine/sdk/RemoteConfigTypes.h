#pragma once
#include <cstdint>
#include <string>
#include <variant>

#include "engine/core/DateTime.h"
#include "engine/core/EnumNames.h"
#include "engine/sdk/SdkScheduler.h"
#include "engine/sdk/SdkTask.h"

namespace engine {

enum class FetchOutcome { Success, Failure, Pending };
template <>
struct EnumNames<FetchOutcome> {
    static constexpr EnumName<FetchOutcome> entries[] = {
        {FetchOutcome::Success, "Success"}, {FetchOutcome::Failure, "Failure"},
        {FetchOutcome::Pending, "Pending"}};
};

enum class FetchFailure { Other, Throttled, Error };
template <>
struct EnumNames<FetchFailure> {
    static constexpr EnumName<FetchFailure> entries[] = {
        {FetchFailure::Other, "Other"}, {FetchFailure::Throttled, "Throttled"},
        {FetchFailure::Error, "Error"}};
};

// What the service says about its last fetch. Before any fetch the status is Pending.
struct RemoteConfigFetchInfo {
    FetchOutcome lastFetchStatus = FetchOutcome::Pending;
    FetchFailure lastFetchFailureReason = FetchFailure::Other;
    DateTime throttledEndTime;  // UTC
    DateTime fetchTime;         // UTC, of the last successful fetch
};

// An in-app default as the app hands it over.
using RemoteConfigDefault = std::variant<bool, double, std::int64_t, std::string>;
// Its text as the service then serves it ("true", "0.25", "30").
std::string RemoteConfigDefaultText(const RemoteConfigDefault& value);

// How the next fetch ends: the task's outcome and what the last-fetch information says then.
struct RemoteConfigFetchScript {
    bool answers = true;  // false: the fetch never ends
    SdkDelay delay;
    SdkTaskStatus task = SdkTaskStatus::RanToCompletion;
    std::string taskError;
    FetchOutcome status = FetchOutcome::Success;
    FetchFailure reason = FetchFailure::Other;
    DateTime throttledUntil;

    static RemoteConfigFetchScript Success(SdkDelay delay = {});
    // The task completes while the service still reports the fetch pending.
    static RemoteConfigFetchScript Pending(SdkDelay delay = {});
    static RemoteConfigFetchScript Throttled(DateTime untilUtc, SdkDelay delay = {});
    static RemoteConfigFetchScript Error(SdkDelay delay = {});
    static RemoteConfigFetchScript Cancelled(SdkDelay delay = {});
    // The task faults for a reason the service does not name.
    static RemoteConfigFetchScript Faulted(SdkDelay delay = {});
    static RemoteConfigFetchScript NeverEnds();
};

// The stand-in's own configuration, filled by the host. `documentPath` names a JSON object of
// server values (key → string, number or truth value; each served as its text); empty: the
// server defines no key, so every read gives the in-app default.
struct RemoteConfigSettings {
    std::string documentPath;
    RemoteConfigFetchScript fetch = RemoteConfigFetchScript::Success(SdkDelay::Seconds(0.5));
    // Frames after Activate before the fetched values are served; 0: within the call.
    int activationFrames = 0;
};

}  // namespace engine
