#include "engine/sdk/AttributionTypes.h"

namespace engine {

const char* NameOf(RevenueNetwork network) {
    switch (network) {
        case RevenueNetwork::Mediation: return "mediation";
        case RevenueNetwork::MobileAds: return "mobile_ads";
        case RevenueNetwork::Custom: return "custom";
    }
    return "?";
}

}  // namespace engine
