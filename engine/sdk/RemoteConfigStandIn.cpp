/*
 * Plays a remote-configuration server inside the process. Server values move to a fetched set when
 * a fetch succeeds, and only an activation copies that set to the active one, which GetValue reads
 * before the defaults. A successful answer raises _fetchedGeneration, and Activate compares it
 * with _activeGeneration to tell whether anything is new. Callbacks go through Later and are
 * tested with IsAlive before they are called. A caller therefore fetches, waits for the callback
 * and then activates.
 */
#include "engine/sdk/RemoteConfigStandIn.h"

#include <fstream>
#include <sstream>

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/JsonReading.h"
#include "engine/core/Log.h"

namespace engine {

RemoteConfigStandIn::RemoteConfigStandIn(RemoteConfigSettings settings)
    : SdkStandInBase("RemoteConfig"), _settings(std::move(settings)) {}

void RemoteConfigStandIn::SetDefaults(const std::map<std::string, RemoteConfigDefault>& defaults,
                                      Delegate<void()> done) {
    _log->Call("SetDefaults", {std::to_string(defaults.size()) + " keys"});
    // Replaces the whole set: a key left out of the new map loses its earlier default. The new
    // defaults can be read as soon as the call returns, before done runs.
    _defaults.clear();
    for (auto& [key, value] : defaults) _defaults[key] = RemoteConfigDefaultText(value);
    Later({}, [done = std::move(done)](RemoteConfigStandIn& self) {
        self._log->Callback("SetDefaultsDone");
        if (done.IsAlive()) done();
    });
}

std::optional<std::map<std::string, std::string>> RemoteConfigStandIn::ServerValues() const {
    // With no document path this map is still returned, even when empty, so the fetch counts as a
    // success.
    std::map<std::string, std::string> values;
    if (!_settings.documentPath.empty()) {
        try {
            std::ifstream in(_settings.documentPath);
            if (!in) throw std::runtime_error("it cannot be opened");
            std::stringstream text;
            text << in.rdbuf();
            auto parsed = JsonReading::Parse(text.str());
            if (!parsed.Read()) throw std::runtime_error(parsed.Error("it"));
            const auto& doc = parsed.value;
            if (!doc.is_object()) throw std::runtime_error("it is not a JSON object");
            for (auto& [key, value] : doc.items()) {
                // A string is taken as it stands because dump() would keep the JSON quotes. Other
                // values become their JSON text: 120 is served as 120, and a nested array as its
                // printed form.
                if (value.is_string()) values[key] = value.get<std::string>();
                else if (value.is_null()) values[key] = "";
                else values[key] = value.dump();
            }
        } catch (const std::exception& e) {
            Log::Warning("The remote configuration document " + _settings.documentPath +
                         " could not be read: " + e.what());
            // Drops whatever was gathered so far. Answer then faults the fetch and leaves _fetched
            // as it was.
            return std::nullopt;
        }
    }
    // Runs after the document so that a value set by a test replaces the document's entry for the
    // same key.
    for (auto& [key, text] : _serverValues) values[key] = text;
    return values;
}

void RemoteConfigStandIn::Fetch(TimeSpan cacheExpiration, Delegate<void(const SdkTaskOutcome&)> done) {
    _log->Call("Fetch", {Format("{0}", cacheExpiration.TotalSeconds())});
    // Counts fetches answered from the cache and fetches that never end as well.
    ++_fetches;
    DateTime now = Clock::Get().UtcNow();
    // Strictly younger than the expiry: with 12 hours, a success 11 hours old is reused and one
    // exactly 12 hours old is not. A failed fetch in between changes the status and so rules the
    // cache out. This branch returns before the script queue is read, which leaves scripted
    // endings for later fetches.
    if (cacheExpiration.ticks > 0 && _info.lastFetchStatus == FetchOutcome::Success &&
        now - _info.fetchTime < cacheExpiration) {
        _log->Note("FetchFromCache");
        Later({}, [done = std::move(done)](RemoteConfigStandIn& self) {
            self._log->Callback("FetchDone", {"RanToCompletion"});
            if (done.IsAlive()) done(SdkTaskOutcome{});
        });
        return;
    }
    RemoteConfigFetchScript script = _settings.fetch;
    if (!_fetchScripts.empty()) {
        script = std::move(_fetchScripts.front());
        _fetchScripts.pop_front();
    }
    // The script has left the queue by now, and done is dropped without a call.
    if (!script.answers) return;
    // Copied out first because the capture below moves script away, and the order in which the
    // arguments of a call are evaluated is not fixed.
    SdkDelay delay = script.delay;
    Later(delay, [script = std::move(script), done = std::move(done)](RemoteConfigStandIn& self) mutable {
        self.Answer(script, std::move(done));
    });
}

void RemoteConfigStandIn::Answer(const RemoteConfigFetchScript& script, Delegate<void(const SdkTaskOutcome&)> done) {
    SdkTaskOutcome outcome{script.task, script.taskError};
    _info.lastFetchStatus = script.status;
    if (script.status == FetchOutcome::Success) {
        // The server is read when the answer arrives, not when Fetch is called, so a value set
        // during the delay is included.
        if (auto values = ServerValues()) {
            _fetched = std::move(*values);
            // Rises even when the values equal the former ones, so the next Activate still reports
            // true.
            ++_fetchedGeneration;
            _info.fetchTime = Clock::Get().UtcNow();
        } else {
            outcome = {SdkTaskStatus::Faulted, "The server answered with an unreadable document."};
            _info.lastFetchStatus = FetchOutcome::Failure;
            _info.lastFetchFailureReason = FetchFailure::Error;
        }
    } else if (script.status == FetchOutcome::Failure) {
        // The reason and the throttle end are written on failures only and are not cleared by a
        // later success; they have meaning together with the status.
        _info.lastFetchFailureReason = script.reason;
        if (script.reason == FetchFailure::Throttled) _info.throttledEndTime = script.throttledUntil;
    }
    // Indexed by the number behind SdkTaskStatus, so the order of these names depends on the order
    // of that enum.
    const char* names[] = {"RanToCompletion", "Canceled", "Faulted"};
    _log->Callback("FetchDone", {names[static_cast<int>(outcome.status)], NameOf(_info.lastFetchStatus)});
    if (done.IsAlive()) done(outcome);
}

void RemoteConfigStandIn::Activate(Delegate<void(bool)> done) {
    _log->Call("Activate");
    // Equal generations mean no fetch has succeeded since the last activation, or none at all, as
    // both start at 0.
    if (_fetchedGeneration == _activeGeneration) {
        Later({}, [done = std::move(done)](RemoteConfigStandIn& self) {
            self._log->Callback("ActivateDone", {"false"});
            if (done.IsAlive()) done(false);
        });
        return;
    }
    // Used by the immediate and the delayed path alike, so that values and generation change
    // together. Without the generation, the next Activate would report true with nothing new.
    auto apply = [](RemoteConfigStandIn& self, int generation) {
        self._active = self._fetched;
        self._activeGeneration = generation;
        self._activationPending = false;
    };
    int generation = _fetchedGeneration;
    if (_settings.activationFrames <= 0) {
        // The new values can be read when Activate returns; only the callback waits.
        apply(*this, generation);
        Later({}, [done = std::move(done)](RemoteConfigStandIn& self) {
            self._log->Callback("ActivateDone", {"true"});
            if (done.IsAlive()) done(true);
        });
        return;
    }
    _activationPending = true;
    Later(SdkDelay::Frames(_settings.activationFrames),
          [apply, generation, done = std::move(done)](RemoteConfigStandIn& self) {
              apply(self, generation);
              self._log->Callback("ActivateDone", {"true"});
              if (done.IsAlive()) done(true);
          });
}

RemoteConfigValue RemoteConfigStandIn::GetValue(const std::string& key) const {
    // Presence of the key decides, not its text: a null in the document is served as an empty
    // Remote value and still hides the default.
    if (auto it = _active.find(key); it != _active.end()) return {it->second, ValueOrigin::Remote};
    if (auto it = _defaults.find(key); it != _defaults.end()) return {it->second, ValueOrigin::Default};
    return {};
}

}  // namespace engine
