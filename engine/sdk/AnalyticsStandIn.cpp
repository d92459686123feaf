/*
 * Stands in for an analytics service by keeping events and user properties in memory. Each
 * operation writes itself to the call log, then lets MaybeThrow raise a scripted failure, and only
 * then changes state; that order is why a failed call shows in the log but records nothing.
 */
#include "engine/sdk/AnalyticsStandIn.h"

namespace engine {

AnalyticsStandIn::AnalyticsStandIn(AnalyticsSettings settings)
    : SdkStandInBase("Analytics"), _settings(settings) {}

// Uses up one scripted failure per call, oldest first. The message is taken off the list before
// the throw, so the following call works again unless another is queued.
void AnalyticsStandIn::MaybeThrow(const char* call) {
    if (_throws.empty()) return;
    std::string message = std::move(_throws.front());
    _throws.erase(_throws.begin());
    _log->Note("Threw", {call, message});
    throw AnalyticsError(message);
}

void AnalyticsStandIn::CheckAndFixDependencies(Delegate<void(AnalyticsReadiness)> done) {
    _log->Call("CheckAndFixDependencies");
    MaybeThrow("CheckAndFixDependencies");
    // Status and delay are read at the time of the call; scripting another answer later doesn't
    // alter a check already waiting.
    AnalyticsReadiness status = _settings.dependencyStatus;
    Later(_settings.dependencyDelay, [status, done = std::move(done)](AnalyticsStandIn& self) {
        self._log->Callback("CheckAndFixDependenciesDone", {NameOf(status)});
        // The receiver of the callback may have gone during the delay, so it is asked again just
        // before the call.
        if (done.IsAlive()) done(status);
    });
}

const AnalyticsApp& AnalyticsStandIn::DefaultInstance() {
    _log->Call("DefaultInstance");
    MaybeThrow("DefaultInstance");
    _initialized = true;
    return _app;
}

void AnalyticsStandIn::Record(AnalyticsEventRecord record) {
    // The log gets the name followed by name=value texts, such as ad_impression, then count=3; the
    // stored record keeps the typed values.
    std::vector<std::string> args{record.name};
    for (auto& p : record.parameters) args.push_back(p.name + "=" + p.ValueText());
    _log->Call("LogEvent", args);
    MaybeThrow("LogEvent");
    _events.push_back(std::move(record));
}

void AnalyticsStandIn::LogEvent(const std::string& name) { Record({name, {}}); }

void AnalyticsStandIn::LogEvent(const std::string& name, const std::string& parameterName,
                                const std::string& parameterValue) {
    Record({name, {AnalyticsParameter(parameterName, parameterValue)}});
}

void AnalyticsStandIn::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    Record({name, parameters});
}

void AnalyticsStandIn::SetUserProperty(const std::string& name, const std::string& value) {
    _log->Call("SetUserProperty", {name, value});
    MaybeThrow("SetUserProperty");
    _properties.emplace_back(name, value);
}

void AnalyticsStandIn::ScriptDependencyStatus(AnalyticsReadiness status, SdkDelay delay) {
    _settings.dependencyStatus = status;
    _settings.dependencyDelay = delay;
}

void AnalyticsStandIn::ThrowOnNextCall(std::string message) { _throws.push_back(std::move(message)); }

std::vector<std::string> AnalyticsStandIn::EventNames() const {
    std::vector<std::string> out;
    for (auto& e : _events) out.push_back(e.name);
    return out;
}

std::optional<std::string> AnalyticsStandIn::UserProperty(const std::string& name) const {
    // Sets are appended and not overwritten, so searching from the back finds the latest: after
    // days_played 1 and then 2, the answer is 2.
    for (auto it = _properties.rbegin(); it != _properties.rend(); ++it)
        if (it->first == name) return it->second;
    return std::nullopt;
}

}  // namespace engine
