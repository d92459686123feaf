/*
 * Stops game time, configures the second network and gathers consent, then starts both networks if
 * ads may be requested. InitializeGoogleMobileAds can be reached twice in one run, at once from
 * Start on stored consent and again when the gathering ends, so the static _isInitialized lets one
 * start through and opens again if that start gives no status. Both branches of OnConsentGathered
 * lead to ResumeGame, and a timed routine calls it as well. The per-object _isDidResumeGame makes
 * the first of these calls the one that counts.
 */
#include "services/consent/GoogleMobileAdsController.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/sdk/ConsentService.h"
#include "engine/sdk/MobileAdsSdk.h"
#include "services/ads/AdmobManager.h"
#include "services/ads/AdsManager.h"
#include "services/consent/GoogleMobileAdsConsentController.h"

namespace Zorvat::GoogleMobileAds {

RINGLET_DEFINE_TYPE(GoogleMobileAdsController, "Zorvat.GoogleMobileAds.GoogleMobileAdsController") {
    type.Field("_consentController", &GoogleMobileAdsController::_consentController);
    type.Method("OpenPrivacyOptions", &GoogleMobileAdsController::OpenPrivacyOptions);
    type.Method("OpenAdInspector", &GoogleMobileAdsController::OpenAdInspector);
}

engine::Ref<GoogleMobileAdsController> GoogleMobileAdsController::_instance;
std::optional<bool> GoogleMobileAdsController::_isInitialized;
std::optional<std::vector<std::string>> GoogleMobileAdsController::_testDeviceIds;
const bool GoogleMobileAdsController::kStaticsResetRegistered = (engine::StaticReset::Register([] {
                                                                     _instance = nullptr;
                                                                     _isInitialized.reset();
                                                                     _testDeviceIds.reset();
                                                                 }),
                                                                 true);

GoogleMobileAdsController* GoogleMobileAdsController::Instance() { return _instance.Get(); }

// Built on the first call and kept, so a setting changed later has no effect until the statics are
// reset. A setting of "4D1E-test-phone" gives {"SIMULATOR", "4D1E-test-phone"}; an empty one gives
// {"SIMULATOR"}.
const std::vector<std::string>& GoogleMobileAdsController::TestDeviceIds() {
    if (!_testDeviceIds) {
        _testDeviceIds = std::vector<std::string>{"SIMULATOR"};
        std::string device = engine::Settings::GetString(kTestDeviceIdSetting);
        if (!device.empty()) _testDeviceIds->push_back(std::move(device));
    }
    return *_testDeviceIds;
}

void GoogleMobileAdsController::OnCreate() { _instance = this; }

void GoogleMobileAdsController::Start() {
    engine::Time::SetScale(0);
    // Started before any service is called, so the fallback is already counting if no answer
    // comes.
    StartRoutine(ResumeGameAfterFallback());

    engine::IMobileAdsSdk& network = engine::MobileAdsSdk::Current();
    // The network is configured first because the stored-consent branch below may start it within
    // this same call.
    network.SetIosAppPauseOnBackground(true);
    network.SetRaiseAdEventsOnMainThread(true);
    network.SetRequestConfiguration({TestDeviceIds()});

    // Consent from an earlier run that is still valid lets the ads start without waiting for
    // the gathering below.
    if (CanRequestAds()) InitializeGoogleMobileAds();
    // Runs on the stored-consent path too and asks the service anew; the request to start the
    // networks at its end then finds a start already made.
    InitializeGoogleMobileAdsConsent();
}

engine::Routine GoogleMobileAdsController::ResumeGameAfterFallback() {
    // Real seconds, because game time stands at scale 0 and a wait in it would not end.
    co_await engine::WaitRealSeconds(kResumeFallbackSeconds);
    ResumeGame();
}

// If the fallback resumes at 30 s, the game then pauses and consent arrives at 35 s, the flag is
// already set and the scale stays 0.
void GoogleMobileAdsController::ResumeGame() {
    // Only the first resume of the start path sets the time scale, so a late consent answer
    // cannot undo a pause that the game made after the fallback.
    if (_isDidResumeGame) return;
    _isDidResumeGame = true;
    engine::Time::SetScale(1);
}

bool GoogleMobileAdsController::CanRequestAds() const {
    return _consentController && _consentController->CanRequestAds();
}

void GoogleMobileAdsController::InitializeGoogleMobileAdsConsent() {
    if (!_consentController) {
        engine::Log::Error("GoogleMobileAdsController has no consent controller; the ad networks stay off.", this);
        ResumeGame();
        return;
    }
    engine::Log::Info("Starting consent gathering.", this);
    engine::Ref<GoogleMobileAdsController> self(this);
    _consentController->GatherConsent([self](const std::optional<std::string>& error) {
        if (self) self->OnConsentGathered(error);
    });
}

void GoogleMobileAdsController::OnConsentGathered(const std::optional<std::string>& error) {
    if (error)
        engine::Log::Error("Failed to gather consent with error: " + *error, this);
    else
        engine::Log::Info(std::string("Consent status: ") +
                              engine::NameOf(engine::ConsentService::Current().GetConsentStatus()),
                          this);

    // Asked even after an error: a failed update need not take away consent stored earlier.
    if (CanRequestAds())
        InitializeGoogleMobileAds();
    else
        ResumeGame();  // the networks stay unstarted for this run
}

void GoogleMobileAdsController::InitializeGoogleMobileAds() {
    // Comes before the guard so that game time returns even when the networks have already been
    // asked to start.
    ResumeGame();
    // Tests whether a value is present, not the value itself: false also returns here.
    if (_isInitialized) return;  // a start is under way or done

    if (AdsManager* ads = AdsManager::Instance()) ads->Init();

    // Set before the call, as a callback run inside Initialize would otherwise have its result
    // overwritten.
    _isInitialized = false;
    engine::Log::Info("Starting the mobile ads network.", this);
    // Captures nothing and works on statics, so the answer is still handled if this object has
    // gone.
    engine::MobileAdsSdk::Current().Initialize([](const std::optional<engine::MobileAdsInitStatus>& status) {
        if (!status) {
            engine::Log::Error("The mobile ads network failed to start: it gave no status.");
            _isInitialized.reset();  // a later call starts it again
            return;
        }
        for (const auto& adapter : status->adapters)
            engine::Log::Info("Adapter " + adapter.name + " is " + engine::NameOf(adapter.state));
        engine::Log::Info("The mobile ads network has started.");
        _isInitialized = true;
        // Waits for a status from the network; a missing manager is passed over.
        if (AdmobManager* admob = AdmobManager::Instance()) admob->Init();
    });
}

void GoogleMobileAdsController::OpenPrivacyOptions() {
    if (!_consentController) {
        engine::Log::Error("GoogleMobileAdsController has no consent controller to show the privacy options.", this);
        return;
    }
    _consentController->ShowPrivacyOptionsForm([](const std::optional<std::string>& error) {
        if (error)
            engine::Log::Error("Failed to show consent privacy form with error: " + *error);
        else
            engine::Log::Info("Privacy form opened successfully.");
    });
}

void GoogleMobileAdsController::OpenAdInspector() {
    engine::Log::Info("Opening ad Inspector.", this);
    engine::MobileAdsSdk::Current().OpenAdInspector([](const std::optional<engine::MobileAdsError>& error) {
        if (error)
            engine::Log::Info("Ad Inspector failed to open with error: " + error->ToString());
        else
            engine::Log::Info("Ad Inspector opened successfully.");
    });
}

}  // namespace Zorvat::GoogleMobileAds
