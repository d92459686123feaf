#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/sdk/IAnalyticsSdk.h"
#include "engine/sdk/SdkStandInBase.h"

namespace engine {

// The analytics service on Linux: it records every event and user property in order, answers
// the dependency check as scripted, and throws on the calls a test asks it to fail. Create it
// with std::make_shared.
class AnalyticsStandIn : public IAnalyticsSdk, public SdkStandInBase<AnalyticsStandIn> {
public:
    explicit AnalyticsStandIn(AnalyticsSettings settings = {});

    void CheckAndFixDependencies(Delegate<void(AnalyticsReadiness)> done) override;
    const AnalyticsApp& DefaultInstance() override;
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::string& parameterName,
                  const std::string& parameterValue) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

    // ---- Test controls ----
    // Every later check answers so.
    void ScriptDependencyStatus(AnalyticsReadiness status, SdkDelay delay = {});
    // The next call of any operation throws AnalyticsError with this message (calls twice: the
    // next two throw). The failed call records nothing.
    void ThrowOnNextCall(std::string message = "The analytics service failed.");

    const std::vector<AnalyticsEventRecord>& Events() const { return _events; }
    std::vector<std::string> EventNames() const;
    // Every set, in order.
    const std::vector<std::pair<std::string, std::string>>& UserPropertySets() const { return _properties; }
    // The latest value set for the property.
    std::optional<std::string> UserProperty(const std::string& name) const;
    bool IsInitialized() const { return _initialized; }

private:
    void MaybeThrow(const char* call);
    void Record(AnalyticsEventRecord record);

    AnalyticsSettings _settings;
    std::vector<std::string> _throws;
    std::vector<AnalyticsEventRecord> _events;
    std::vector<std::pair<std::string, std::string>> _properties;
    AnalyticsApp _app;
    bool _initialized = false;
};

}  // namespace engine
