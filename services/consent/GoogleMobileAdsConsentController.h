#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/object/Ref.h"
#include "engine/object/Script.h"

namespace Zorvat::GoogleMobileAds {

// The app's side of the second network's consent service: it gathers consent (showing the
// consent form when the service asks for it), reopens the privacy options, and tells the
// privacy buttons whether they are to be offered.
class GoogleMobileAdsConsentController : public engine::Script {
    RINGLET_TYPE(GoogleMobileAdsConsentController, engine::Script)
public:
    // Called with the error message, or none when the step ended without error.
    using Completion = std::function<void(const std::optional<std::string>& error)>;

    static GoogleMobileAdsConsentController* Instance();
    // Raised whenever PrivacyButtonStatus has been worked out again.
    static engine::Event<void()> OnChangePrivacyButtonStatus;

    // True when the consent service requires privacy options, so a privacy button is offered.
    bool PrivacyButtonStatus() const { return _privacyButtonStatus; }
    bool CanRequestAds() const;

    void GatherConsent(Completion onComplete);
    void ShowPrivacyOptionsForm(Completion onComplete);
    void UpdatePrivacyButton();
    // Forgets the stored consent, so the next gathering asks again.
    void ResetConsentInformation();

protected:
    void OnCreate() override;
    void Start() override;

private:
    static engine::Ref<GoogleMobileAdsConsentController> _instance;
    static const bool kStaticsResetRegistered;

    bool _privacyButtonStatus = false;
};

}  // namespace Zorvat::GoogleMobileAds
