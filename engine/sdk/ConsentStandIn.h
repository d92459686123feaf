#pragma once
#include <deque>
#include <optional>

#include "engine/sdk/IConsentService.h"
#include "engine/sdk/SdkStandInBase.h"

namespace engine {

// The consent service on Linux. A scenario sets the stored consent and how updates and forms
// answer; single answers can be scripted on top. Create it with std::make_shared.
class ConsentStandIn : public IConsentService, public SdkStandInBase<ConsentStandIn> {
public:
    explicit ConsentStandIn(ConsentSettings settings = {});

    bool CanRequestAds() const override;
    ConsentStatus GetConsentStatus() const override { return _status; }
    PrivacyFormNeed GetPrivacyOptionsRequirementStatus() const override { return _privacy; }
    void Update(const ConsentRequest& parameters, ConsentCallback done) override;
    void LoadAndShowConsentFormIfRequired(ConsentCallback done) override;
    void ShowPrivacyOptionsForm(ConsentCallback done) override;
    void Reset() override;

    // ---- Test controls ----
    // Replaces the stored consent and the usual answers by those of the scenario.
    void UseScenario(ConsentScenario scenario);
    // The next updates / consent forms / privacy-options forms answer so, in order.
    void ScriptUpdate(ConsentUpdateScript script) { _updates.push_back(std::move(script)); }
    void ScriptConsentForm(ConsentFormScript script) { _forms.push_back(std::move(script)); }
    void ScriptPrivacyOptionsForm(ConsentFormScript script) { _privacyForms.push_back(std::move(script)); }
    const std::optional<ConsentRequest>& LastParameters() const { return _lastParameters; }
    int FormsShown() const { return _formsShown; }

private:
    void ShowForm(const char* name, ConsentFormScript script, ConsentCallback done);
    template <class T>
    static T Next(std::deque<T>& queue, const T& usual) {
        if (queue.empty()) return usual;
        T s = std::move(queue.front());
        queue.pop_front();
        return s;
    }

    ConsentSettings _settings;
    ConsentStatus _status = ConsentStatus::Unknown;
    PrivacyFormNeed _privacy = PrivacyFormNeed::Unknown;
    ConsentUpdateScript _usualUpdate;
    ConsentFormScript _usualForm;
    std::deque<ConsentUpdateScript> _updates;
    std::deque<ConsentFormScript> _forms;
    std::deque<ConsentFormScript> _privacyForms;
    std::optional<ConsentRequest> _lastParameters;
    int _formsShown = 0;
};

}  // namespace engine
