/*
 * Keeps a privacy button's visibility in step with the consent controller and raises an on or off
 * event to match. The state is evaluated once at creation and again whenever the controller's
 * static event fires while this component is enabled.
 */
#include "services/consent/ButtonPrivacyOptionChecker.h"

#include "services/consent/GoogleMobileAdsConsentController.h"

namespace Zorvat::GoogleMobileAds {

RINGLET_DEFINE_TYPE(ButtonPrivacyOptionChecker, "Zorvat.GoogleMobileAds.ButtonPrivacyOptionChecker") {
    type.Field("_buttonPrivacyOption", &ButtonPrivacyOptionChecker::_buttonPrivacyOption);
    type.Field("_onButtonStatusOn", &ButtonPrivacyOptionChecker::_onButtonStatusOn);
    type.Field("_onButtonStatusOff", &ButtonPrivacyOptionChecker::_onButtonStatusOff);
    type.Method("UpdateStatusButton", &ButtonPrivacyOptionChecker::UpdateStatusButton);
}

void ButtonPrivacyOptionChecker::OnCreate() { UpdateStatusButton(); }

void ButtonPrivacyOptionChecker::OnEnable() {
    GoogleMobileAdsConsentController::OnChangePrivacyButtonStatus +=
        engine::Delegate<void()>::Bind(this, &ButtonPrivacyOptionChecker::UpdateStatusButton);
}

// A newly bound delegate is passed for removal, so it matches the one added in OnEnable by object
// and method; both must name the same pair.
void ButtonPrivacyOptionChecker::OnDisable() {
    GoogleMobileAdsConsentController::OnChangePrivacyButtonStatus -=
        engine::Delegate<void()>::Bind(this, &ButtonPrivacyOptionChecker::UpdateStatusButton);
}

void ButtonPrivacyOptionChecker::UpdateStatusButton() {
    // Without a consent controller nobody has said privacy options are needed: keep it hidden.
    GoogleMobileAdsConsentController* consent = GoogleMobileAdsConsentController::Instance();
    const bool show = consent && consent->PrivacyButtonStatus();
    // The button reference may be empty; the matching event is raised all the same.
    if (ButtonPrivacyOption* button = _buttonPrivacyOption.Get()) button->Owner()->SetActive(show);
    if (show)
        _onButtonStatusOn.Invoke();
    else
        _onButtonStatusOff.Invoke();
}

}  // namespace Zorvat::GoogleMobileAds
