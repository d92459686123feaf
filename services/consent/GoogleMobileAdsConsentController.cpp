/*
 * Asks the consent service for consent and keeps one derived flag, whether a privacy button is to
 * be offered. GatherConsent requests an update and goes on to the consent form only when the
 * update succeeded but ads may still not be requested; ShowPrivacyOptionsForm reopens the choices
 * later. After each answer the flag is worked out again and the static event raised before the
 * caller's completion runs, so listeners and completion see the new status.
 */
#include "services/consent/GoogleMobileAdsConsentController.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/sdk/ConsentService.h"
#include "services/consent/GoogleMobileAdsController.h"

namespace Zorvat::GoogleMobileAds {

RINGLET_DEFINE_TYPE(GoogleMobileAdsConsentController, "Zorvat.GoogleMobileAds.GoogleMobileAdsConsentController") {
    type.Method("UpdatePrivacyButton", &GoogleMobileAdsConsentController::UpdatePrivacyButton);
    type.Method("ResetConsentInformation", &GoogleMobileAdsConsentController::ResetConsentInformation);
}

engine::Event<void()> GoogleMobileAdsConsentController::OnChangePrivacyButtonStatus;
engine::Ref<GoogleMobileAdsConsentController> GoogleMobileAdsConsentController::_instance;
// The comma expression registers the reset while statics are initialised and then yields true.
// Clearing the event drops its handlers, so listeners must subscribe again after a reset.
const bool GoogleMobileAdsConsentController::kStaticsResetRegistered = (engine::StaticReset::Register([] {
                                                                            _instance = nullptr;
                                                                            OnChangePrivacyButtonStatus.Clear();
                                                                        }),
                                                                        true);

namespace {

// Keeps the text and drops the code: an error {7, "The consent form could not be shown."} becomes
// that sentence, and no error stays none.
std::optional<std::string> MessageOf(const std::optional<engine::ConsentFormError>& error) {
    if (!error) return std::nullopt;
    return error->message;
}

}  // namespace

GoogleMobileAdsConsentController* GoogleMobileAdsConsentController::Instance() { return _instance.Get(); }

void GoogleMobileAdsConsentController::OnCreate() { _instance = this; }

void GoogleMobileAdsConsentController::Start() {
    // Until the consent service has answered nobody knows whether privacy options are needed.
    _privacyButtonStatus = false;
    OnChangePrivacyButtonStatus.Invoke();
}

bool GoogleMobileAdsConsentController::CanRequestAds() const {
    return engine::ConsentService::Current().CanRequestAds();
}

// onComplete may be empty. Otherwise it is called at one of three ends: a failed update, an update
// after which ads may be requested, or the form step.
void GoogleMobileAdsConsentController::GatherConsent(Completion onComplete) {
    engine::Log::Info("Gathering consent.", this);

    engine::ConsentRequest request;
    request.tagForUnderAgeOfConsent = false;
    request.consentDebugSettings.debugGeography = engine::TestRegion::Disabled;
    request.consentDebugSettings.testDeviceHashedIds = GoogleMobileAdsController::TestDeviceIds();

    // Answers for a controller that has gone are dropped.
    engine::Ref<GoogleMobileAdsConsentController> self(this);
    engine::ConsentService::Current().Update(
        request, [self, onComplete = std::move(onComplete)](const std::optional<engine::ConsentFormError>& error) {
            if (!self) return;
            self->UpdatePrivacyButton();
            if (error) {
                if (onComplete) onComplete(error->message);
                return;
            }
            if (self->CanRequestAds()) {
                if (onComplete) onComplete(std::nullopt);
                return;
            }
            // The outer lambda is not mutable, so onComplete is copied into the inner one. self is
            // tested again there because the controller can go while the form is open.
            engine::ConsentService::Current().LoadAndShowConsentFormIfRequired(
                [self, onComplete](const std::optional<engine::ConsentFormError>& formError) {
                    if (!self) return;
                    self->UpdatePrivacyButton();
                    if (onComplete) onComplete(MessageOf(formError));
                });
        });
}

void GoogleMobileAdsConsentController::ShowPrivacyOptionsForm(Completion onComplete) {
    engine::Log::Info("Showing privacy options form.", this);
    engine::Ref<GoogleMobileAdsConsentController> self(this);
    engine::ConsentService::Current().ShowPrivacyOptionsForm(
        [self, onComplete = std::move(onComplete)](const std::optional<engine::ConsentFormError>& error) {
            if (!self) return;
            self->UpdatePrivacyButton();
            if (onComplete) onComplete(MessageOf(error));
        });
}

// Any answer other than Required counts as no button. The event is raised even when the flag keeps
// its value, so handlers must bear repeats.
void GoogleMobileAdsConsentController::UpdatePrivacyButton() {
    _privacyButtonStatus =
        engine::ConsentService::Current().GetPrivacyOptionsRequirementStatus() == engine::PrivacyFormNeed::Required;
    OnChangePrivacyButtonStatus.Invoke();
}

// Resets before asking, as the flag would otherwise be worked out from the old consent. Gathering
// again is left to the caller.
void GoogleMobileAdsConsentController::ResetConsentInformation() {
    engine::ConsentService::Current().Reset();
    UpdatePrivacyButton();
}

}  // namespace Zorvat::GoogleMobileAds
