#include "engine/sdk/AttributionTypes.h"

namespace engine {

const char* NameOf(AttributionMediationNetwork network) {
    switch (network) {
        case AttributionMediationNetwork::Mediation: return "mediation";
        case AttributionMediationNetwork::MobileAds: return "mobile_ads";
        case AttributionMediationNetwork::Custom: return "custom";
    }
    return "?";
}

}  // namespace engine
