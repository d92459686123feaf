#pragma once
#include <map>
#include <optional>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/EnumNames.h"
#include "engine/sdk/SdkScheduler.h"

namespace engine {

// The receiver of the attribution service's callbacks; each gets one text (JSON or an error).
struct AttributionCallbacks {
    Delegate<void(const std::string& conversionData)> onConversionDataSuccess;
    Delegate<void(const std::string& error)> onConversionDataFail;
    Delegate<void(const std::string& attributionData)> onAppOpenAttribution;
    Delegate<void(const std::string& error)> onAppOpenAttributionFailure;
};

// The service's codes of the mediation layers that report revenue.
enum class RevenueNetwork { Mediation, MobileAds, Custom };
template <>
struct EnumNames<RevenueNetwork> {
    static constexpr EnumName<RevenueNetwork> entries[] = {
        {RevenueNetwork::Mediation, "mediation"}, {RevenueNetwork::MobileAds, "mobile_ads"},
        {RevenueNetwork::Custom, "custom"}};
};

struct AttributionAdRevenue {
    std::string monetizationNetwork;
    RevenueNetwork mediationNetwork = RevenueNetwork::Custom;
    std::string currencyIsoCode;
    double eventRevenue = 0;
    std::map<std::string, std::string> additionalParameters;
};

struct AttributionEvent {
    std::string name;
    std::map<std::string, std::string> values;
};

// What an organic install's conversion data looks like.
inline const char* const kAttributionOrganicConversion =
    R"({"af_status":"Organic","af_message":"organic install","is_first_launch":true})";

// The stand-in's own configuration. The defaults are the host's: organic conversion data a few
// seconds after the start.
struct AttributionSettings {
    // Delivered after the start unless a test scripted a delivery; none: nothing is delivered.
    std::optional<std::string> conversionDataOnStart = std::string(kAttributionOrganicConversion);
    SdkDelay conversionDelay = SdkDelay::Seconds(3.0);
    // Empty: one is made up when the stand-in is created.
    std::string deviceId;
};

}  // namespace engine
