/*
 * Connects the button on its own object to the privacy options. The controller is looked up at
 * each click rather than at creation, so it may appear later than the button.
 */
#include "services/consent/ButtonPrivacyOption.h"

#include "engine/core/Log.h"
#include "services/consent/GoogleMobileAdsController.h"

namespace Zorvat::GoogleMobileAds {

RINGLET_DEFINE_TYPE(ButtonPrivacyOption, "Zorvat.GoogleMobileAds.ButtonPrivacyOption") {}

void ButtonPrivacyOption::OnCreate() {
    _btn = GetComponent<engine::ui::Button>();
    // Without a button there is nothing to subscribe to, so the component stays idle after the
    // error.
    if (!_btn) {
        engine::Log::Error(ToString() + ": there is no button on this object to open the privacy options", this);
        return;
    }
    _btn->OnClick().AddListener(engine::Delegate<void()>::Bind(this, &ButtonPrivacyOption::OnButtonClicked));
}

void ButtonPrivacyOption::OnButtonClicked() {
    if (GoogleMobileAdsController* controller = GoogleMobileAdsController::Instance())
        controller->OpenPrivacyOptions();
    else
        engine::Log::Error("There is no GoogleMobileAdsController to open the privacy options.", this);
}

}  // namespace Zorvat::GoogleMobileAds
