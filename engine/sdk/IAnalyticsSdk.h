#pragma once
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/loop/Task.h"
#include "engine/sdk/AnalyticsTypes.h"

namespace engine {

// The analytics service as the app calls it. Any call may throw AnalyticsError; answers arrive
// on the main thread.
class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;

    // Checks (and where it can, repairs) what the service needs on the device.
    virtual void CheckAndFixDependencies(Delegate<void(AnalyticsReadiness)> done) = 0;
    // The same as a task that goes on in the routines phase of the frame the answer came in.
    Task<AnalyticsReadiness> CheckAndFixDependenciesAsync();
    // Obtaining the default instance initialises the service.
    virtual const AnalyticsApp& DefaultInstance() = 0;

    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameterName,
                          const std::string& parameterValue) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace engine
