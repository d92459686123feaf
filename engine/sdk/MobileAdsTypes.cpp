#include "engine/sdk/MobileAdsTypes.h"

#include <string>

namespace engine {

const char* NameOf(MobileAdsFormat format) {
    switch (format) {
        case MobileAdsFormat::Interstitial: return "Interstitial";
        case MobileAdsFormat::Rewarded: return "Rewarded";
        case MobileAdsFormat::AppOpen: return "AppOpen";
        case MobileAdsFormat::Banner: return "Banner";
        case MobileAdsFormat::Native: return "Native";
    }
    return "?";
}

const char* NameOf(MobileAdsPrecision precision) {
    switch (precision) {
        case MobileAdsPrecision::Unknown: return "Unknown";
        case MobileAdsPrecision::Estimated: return "Estimated";
        case MobileAdsPrecision::PublisherProvided: return "PublisherProvided";
        case MobileAdsPrecision::Precise: return "Precise";
    }
    return "?";
}

const char* NameOf(MobileAdsAdapterState state) {
    return state == MobileAdsAdapterState::Ready ? "Ready" : "NotReady";
}

const char* NameOf(MobileAdsPosition position) {
    switch (position) {
        case MobileAdsPosition::Top: return "Top";
        case MobileAdsPosition::Bottom: return "Bottom";
        case MobileAdsPosition::TopLeft: return "TopLeft";
        case MobileAdsPosition::TopRight: return "TopRight";
        case MobileAdsPosition::BottomLeft: return "BottomLeft";
        case MobileAdsPosition::BottomRight: return "BottomRight";
        case MobileAdsPosition::Center: return "Center";
    }
    return "?";
}

std::string MobileAdsError::ToString() const {
    return "Code: " + std::to_string(code) + ", Message: " + message + ", Domain: " + domain;
}

std::string MobileAdsResponseInfo::ToString() const {
    std::string text = "{ResponseId: " + responseId;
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
