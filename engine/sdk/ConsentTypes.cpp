#include "engine/sdk/ConsentTypes.h"

namespace engine {

const char* NameOf(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown: return "Unknown";
        case ConsentStatus::NotRequired: return "NotRequired";
        case ConsentStatus::Required: return "Required";
        case ConsentStatus::Obtained: return "Obtained";
    }
    return "?";
}

const char* NameOf(PrivacyOptionsRequirementStatus status) {
    switch (status) {
        case PrivacyOptionsRequirementStatus::Unknown: return "Unknown";
        case PrivacyOptionsRequirementStatus::NotRequired: return "NotRequired";
        case PrivacyOptionsRequirementStatus::Required: return "Required";
    }
    return "?";
}

const char* NameOf(ConsentDebugGeography geography) {
    switch (geography) {
        case ConsentDebugGeography::Disabled: return "Disabled";
        case ConsentDebugGeography::EEA: return "EEA";
        case ConsentDebugGeography::NotEEA: return "NotEEA";
    }
    return "?";
}

}  // namespace engine
