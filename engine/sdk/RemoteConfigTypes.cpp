/*
 * Writes in-app defaults as text and builds the ready-made endings of a fetch. Each factory starts
 * from the field defaults, which describe a successful answer, and sets what differs;
 * RemoteConfigStandIn later turns the result into a task outcome and the last-fetch information.
 */
#include "engine/sdk/RemoteConfigTypes.h"

#include <charconv>

namespace engine {

std::string RemoteConfigDefaultText(const RemoteConfigDefault& value) {
    if (auto* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    if (auto* s = std::get_if<std::string>(&value)) return *s;
    // Large enough for either number: the shortest form of a double takes at most 24 characters
    // and a 64-bit integer at most 20.
    char buffer[64];
    std::to_chars_result r;
    if (auto* d = std::get_if<double>(&value)) r = std::to_chars(buffer, buffer + sizeof buffer, *d);
    else r = std::to_chars(buffer, buffer + sizeof buffer, std::get<std::int64_t>(value));
    // to_chars writes no terminating zero, so the length comes from r.ptr.
    return std::string(buffer, r.ptr);
}

RemoteConfigFetchScript RemoteConfigFetchScript::Success(SdkDelay delay) {
    RemoteConfigFetchScript s;
    s.delay = delay;
    return s;
}

RemoteConfigFetchScript RemoteConfigFetchScript::Pending(SdkDelay delay) {
    RemoteConfigFetchScript s;
    s.delay = delay;
    // The task keeps its default RanToCompletion, so the callback sees success although no values
    // were fetched.
    s.status = FetchOutcome::Pending;
    return s;
}

RemoteConfigFetchScript RemoteConfigFetchScript::Throttled(DateTime untilUtc, SdkDelay delay) {
    RemoteConfigFetchScript s;
    s.delay = delay;
    s.task = SdkTaskStatus::Faulted;
    s.taskError = "Fetch throttled.";
    s.status = FetchOutcome::Failure;
    s.reason = FetchFailure::Throttled;
    // Reaches the last-fetch information only together with the Throttled reason.
    s.throttledUntil = untilUtc;
    return s;
}

RemoteConfigFetchScript RemoteConfigFetchScript::Error(SdkDelay delay) {
    RemoteConfigFetchScript s;
    s.delay = delay;
    s.task = SdkTaskStatus::Faulted;
    s.taskError = "The server could not be reached.";
    s.status = FetchOutcome::Failure;
    s.reason = FetchFailure::Error;
    return s;
}

RemoteConfigFetchScript RemoteConfigFetchScript::Cancelled(SdkDelay delay) {
    RemoteConfigFetchScript s;
    s.delay = delay;
    s.task = SdkTaskStatus::Canceled;
    s.status = FetchOutcome::Failure;
    s.reason = FetchFailure::Other;
    return s;
}

RemoteConfigFetchScript RemoteConfigFetchScript::Faulted(SdkDelay delay) {
    RemoteConfigFetchScript s;
    s.delay = delay;
    s.task = SdkTaskStatus::Faulted;
    s.taskError = "The fetch failed.";
    s.status = FetchOutcome::Failure;
    s.reason = FetchFailure::Other;
    return s;
}

RemoteConfigFetchScript RemoteConfigFetchScript::NeverEnds() {
    RemoteConfigFetchScript s;
    // Fetch returns on this flag before it uses the other fields, so they can stay at their
    // defaults.
    s.answers = false;
    return s;
}

}  // namespace engine
