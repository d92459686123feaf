#include "engine/sdk/ConsentStandIn.h"

namespace engine {
namespace {
const ConsentFormError kOffline{2, "Error making request: the network is unreachable."};
const ConsentFormError kPrivacyNotRequired{5, "Privacy options form is not required."};
}  // namespace

ConsentStandIn::ConsentStandIn(ConsentSettings settings) : SdkStandInBase("Consent"), _settings(settings) {
    UseScenario(_settings.scenario);
}

void ConsentStandIn::UseScenario(ConsentScenario scenario) {
    _settings.scenario = scenario;
    _status = ConsentStatus::Unknown;
    _privacy = PrivacyFormNeed::Unknown;
    _usualUpdate = ConsentUpdateScript{};
    _usualUpdate.delay = _settings.delay;
    _usualForm = ConsentFormScript{};
    _usualForm.delay = _settings.delay;
    switch (scenario) {
        case ConsentScenario::NotRequired:
            break;
        case ConsentScenario::GivenEarlier:
            _status = ConsentStatus::Obtained;
            _privacy = PrivacyFormNeed::Required;
            _usualUpdate.status = ConsentStatus::Obtained;
            _usualUpdate.privacyOptions = PrivacyFormNeed::Required;
            break;
        case ConsentScenario::Offline:
            _usualUpdate.error = kOffline;
            break;
        case ConsentScenario::FormRequiredThenObtained:
            _usualUpdate.status = ConsentStatus::Required;
            _usualUpdate.privacyOptions = PrivacyFormNeed::Required;
            break;
        case ConsentScenario::NeverAnswers:
            _usualUpdate.answers = false;
            break;
    }
}

bool ConsentStandIn::CanRequestAds() const {
    return _status == ConsentStatus::Obtained || _status == ConsentStatus::NotRequired;
}

void ConsentStandIn::Update(const ConsentRequest& parameters, ConsentCallback done) {
    std::vector<std::string> args{parameters.tagForUnderAgeOfConsent ? "underAge=true" : "underAge=false",
                                  std::string("debugGeography=") +
                                      NameOf(parameters.consentDebugSettings.debugGeography)};
    for (auto& id : parameters.consentDebugSettings.testDeviceHashedIds) args.push_back(id);
    _log->Call("Update", args);
    _lastParameters = parameters;
    ConsentUpdateScript script = Next(_updates, _usualUpdate);
    if (!script.answers) return;
    SdkDelay delay = script.delay;
    Later(delay, [script = std::move(script), done = std::move(done)](ConsentStandIn& self) {
        if (!script.error) {
            self._status = script.status;
            self._privacy = script.privacyOptions;
        }
        self._log->Callback("UpdateDone", {script.error ? script.error->message : "ok"});
        if (done.IsAlive()) done(script.error);
    });
}

void ConsentStandIn::LoadAndShowConsentFormIfRequired(ConsentCallback done) {
    _log->Call("LoadAndShowConsentFormIfRequired");
    if (_status != ConsentStatus::Required) {
        Later({}, [done = std::move(done)](ConsentStandIn& self) {
            self._log->Callback("ConsentFormDone", {"not required"});
            if (done.IsAlive()) done(std::nullopt);
        });
        return;
    }
    ShowForm("ConsentFormDone", Next(_forms, _usualForm), std::move(done));
}

void ConsentStandIn::ShowPrivacyOptionsForm(ConsentCallback done) {
    _log->Call("ShowPrivacyOptionsForm");
    if (_privacy != PrivacyFormNeed::Required) {
        Later({}, [done = std::move(done)](ConsentStandIn& self) {
            self._log->Callback("PrivacyOptionsFormDone", {kPrivacyNotRequired.message});
            if (done.IsAlive()) done(kPrivacyNotRequired);
        });
        return;
    }
    ConsentFormScript usual = _usualForm;
    usual.statusAfter = _status;  // reopening the choices keeps the recorded answer
    ShowForm("PrivacyOptionsFormDone", Next(_privacyForms, usual), std::move(done));
}

void ConsentStandIn::ShowForm(const char* name, ConsentFormScript script, ConsentCallback done) {
    if (!script.answers) return;
    std::string callback = name;
    SdkDelay delay = script.delay;
    Later(delay, [callback, script = std::move(script), done = std::move(done)](ConsentStandIn& self) {
        ++self._formsShown;
        if (!script.error) self._status = script.statusAfter;
        self._log->Callback(callback, {script.error ? script.error->message : "ok"});
        if (done.IsAlive()) done(script.error);
    });
}

void ConsentStandIn::Reset() {
    _log->Call("Reset");
    _status = ConsentStatus::Unknown;
    _privacy = PrivacyFormNeed::Unknown;
}

}  // namespace engine
