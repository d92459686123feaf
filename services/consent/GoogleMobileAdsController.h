#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/object/Ref.h"
#include "engine/object/Script.h"

namespace Zorvat::GoogleMobileAds {

class GoogleMobileAdsConsentController;

// The ads start-up of the managers scene: it holds game time still while consent is gathered
// (for at most 30 s of real time, so a consent service that never answers cannot freeze the
// game), then starts the mediation network and the second network once, and only when the
// consent service says ads may be requested.
class GoogleMobileAdsController : public engine::Script {
    RINGLET_TYPE(GoogleMobileAdsController, engine::Script)
public:
    // The setting that names this build's test device; "SIMULATOR" is always a test device.
    static constexpr const char* kTestDeviceIdSetting = "ads/testDeviceId";
    static constexpr double kResumeFallbackSeconds = 30;

    static GoogleMobileAdsController* Instance();
    // The emulator and the test device of the settings, as both the second network and the
    // consent service's debug settings take them.
    static const std::vector<std::string>& TestDeviceIds();

    void InitializeGoogleMobileAdsConsent();
    // Resumes game time and starts both networks, once.
    void InitializeGoogleMobileAds();
    void OpenPrivacyOptions();
    // The second network's debugging overlay.
    void OpenAdInspector();

protected:
    void OnCreate() override;
    void Start() override;

private:
    engine::Routine ResumeGameAfterFallback();
    void ResumeGame();
    void OnConsentGathered(const std::optional<std::string>& error);
    bool CanRequestAds() const;

    static engine::Ref<GoogleMobileAdsController> _instance;
    // None: no start asked; false: the second network is starting; true: it has started.
    static std::optional<bool> _isInitialized;
    static std::optional<std::vector<std::string>> _testDeviceIds;
    static const bool kStaticsResetRegistered;

    bool _isDidResumeGame = false;
    engine::Ref<GoogleMobileAdsConsentController> _consentController;
};

}  // namespace Zorvat::GoogleMobileAds
