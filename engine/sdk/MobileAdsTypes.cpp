#include "engine/sdk/MobileAdsTypes.h"

#include <string>

namespace engine {

std::string MobileAdsError::ToString() const {
    return "Code: " + std::to_string(code) + ", Message: " + message + ", Domain: " + domain;
}

std::string MobileAdsResponseInfo::ToString() const {
    std::string text = "{ResponseId: " + responseId;
    // The source fields belong to the adapter, so without one the text is just "{ResponseId:
    // r-1}".
    if (loadedAdapter) {
        text += ", Adapter: " + loadedAdapter->adapterClassName;
        if (loadedAdapter->adSourceId) text += ", AdSourceId: " + *loadedAdapter->adSourceId;
        if (loadedAdapter->adSourceName) text += ", AdSourceName: " + *loadedAdapter->adSourceName;
    }
    return text + "}";
}

MobileAdsResponseInfo MobileAdsResponseInfo::StandIn() {
    return {"local-response", MobileAdsAdapterResponseInfo{"local.ads.LocalAdapter", "local-source", "Local Source"}};
}

}  // namespace engine
