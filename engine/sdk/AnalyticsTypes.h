#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/sdk/SdkScheduler.h"

namespace engine {

enum class AnalyticsReadiness {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther
};
template <>
struct EnumNames<AnalyticsReadiness> {
    static constexpr EnumName<AnalyticsReadiness> entries[] = {
        {AnalyticsReadiness::Available, "Available"},
        {AnalyticsReadiness::UnavailableDisabled, "UnavailableDisabled"},
        {AnalyticsReadiness::UnavailableInvalid, "UnavailableInvalid"},
        {AnalyticsReadiness::UnavailableMissing, "UnavailableMissing"},
        {AnalyticsReadiness::UnavailablePermission, "UnavailablePermission"},
        {AnalyticsReadiness::UnavailableUpdateRequired, "UnavailableUpdateRequired"},
        {AnalyticsReadiness::UnavailableUpdating, "UnavailableUpdating"},
        {AnalyticsReadiness::UnavailableOther, "UnavailableOther"}};
};

// One event parameter: text, a double or a 64-bit integer.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double, std::int64_t> value;

    AnalyticsParameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
    AnalyticsParameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v ? v : "")) {}
    AnalyticsParameter(std::string n, double v) : name(std::move(n)), value(v) {}
    AnalyticsParameter(std::string n, std::int64_t v) : name(std::move(n)), value(v) {}
    AnalyticsParameter(std::string n, int v) : name(std::move(n)), value(static_cast<std::int64_t>(v)) {}

    // Numbers in the app's default number text ("0.012345", "7").
    std::string ValueText() const;
    bool operator==(const AnalyticsParameter&) const = default;
};

struct AnalyticsEventRecord {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
    // "ad_impression(ad_platform=x, value=0.5)"
    std::string ToString() const;
};

// The service's default app instance.
struct AnalyticsApp {
    std::string name = "[DEFAULT]";
};

// What the analytics service throws when a call fails.
class AnalyticsError : public std::runtime_error {
public:
    explicit AnalyticsError(const std::string& what) : std::runtime_error(what) {}
};

struct AnalyticsSettings {
    AnalyticsReadiness dependencyStatus = AnalyticsReadiness::Available;
    SdkDelay dependencyDelay = SdkDelay::Seconds(0.2);
};

}  // namespace engine
