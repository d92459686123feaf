/*
 * Turns the consent enums into the names used in text such as call logs. The switches have no
 * default branch, so a compiler that warns about unhandled enumerators can point at a newly added
 * one.
 */
#include "engine/sdk/ConsentTypes.h"

namespace engine {

const char* NameOf(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown: return "Unknown";
        case ConsentStatus::NotRequired: return "NotRequired";
        case ConsentStatus::Required: return "Required";
        case ConsentStatus::Obtained: return "Obtained";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "?";
}

const char* NameOf(PrivacyFormNeed status) {
    switch (status) {
        case PrivacyFormNeed::Unknown: return "Unknown";
        case PrivacyFormNeed::NotRequired: return "NotRequired";
        case PrivacyFormNeed::Required: return "Required";
    }
    return "?";
}

const char* NameOf(TestRegion geography) {
    switch (geography) {
        case TestRegion::Disabled: return "Disabled";
        case TestRegion::EEA: return "EEA";
        case TestRegion::NotEEA: return "NotEEA";
    }
    return "?";
}

}  // namespace engine
