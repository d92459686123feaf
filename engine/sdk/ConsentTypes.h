#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/sdk/SdkScheduler.h"

namespace engine {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
template <>
struct EnumNames<ConsentStatus> {
    static constexpr EnumName<ConsentStatus> entries[] = {
        {ConsentStatus::Unknown, "Unknown"}, {ConsentStatus::NotRequired, "NotRequired"},
        {ConsentStatus::Required, "Required"}, {ConsentStatus::Obtained, "Obtained"}};
};

enum class PrivacyFormNeed { Unknown, NotRequired, Required };
template <>
struct EnumNames<PrivacyFormNeed> {
    static constexpr EnumName<PrivacyFormNeed> entries[] = {
        {PrivacyFormNeed::Unknown, "Unknown"}, {PrivacyFormNeed::NotRequired, "NotRequired"},
        {PrivacyFormNeed::Required, "Required"}};
};

enum class TestRegion { Disabled, EEA, NotEEA };
template <>
struct EnumNames<TestRegion> {
    static constexpr EnumName<TestRegion> entries[] = {
        {TestRegion::Disabled, "Disabled"}, {TestRegion::EEA, "EEA"},
        {TestRegion::NotEEA, "NotEEA"}};
};

struct ConsentTestSetup {
    TestRegion debugGeography = TestRegion::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequest {
    bool tagForUnderAgeOfConsent = false;
    ConsentTestSetup consentDebugSettings;
};

struct ConsentFormError {
    int errorCode = 0;
    std::string message;
};

// ---- Scripts of the stand-in ----

// How the next consent-information update answers. With an error the stored state stays.
struct ConsentUpdateScript {
    bool answers = true;
    SdkDelay delay;
    std::optional<ConsentFormError> error;
    ConsentStatus status = ConsentStatus::NotRequired;
    PrivacyFormNeed privacyOptions = PrivacyFormNeed::NotRequired;
};

// How the next consent or privacy-options form closes. Without an error the status becomes
// statusAfter (the user's choice is recorded either way, so ads may then be requested).
struct ConsentFormScript {
    bool answers = true;
    SdkDelay delay;
    std::optional<ConsentFormError> error;
    ConsentStatus statusAfter = ConsentStatus::Obtained;
};

enum class ConsentScenario {
    NotRequired,               // the user is where no consent is needed
    GivenEarlier,              // consent from an earlier run is stored and still valid
    Offline,                   // the update fails with a network error
    FormRequiredThenObtained,  // the update asks for the form; the user answers it
    NeverAnswers               // the update never answers
};

struct ConsentSettings {
    ConsentScenario scenario = ConsentScenario::NotRequired;
    SdkDelay delay = SdkDelay::Seconds(0.3);  // of every answer the scenario gives
};

}  // namespace engine
