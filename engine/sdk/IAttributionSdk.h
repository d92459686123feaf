#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/sdk/AttributionTable.h"
#include "engine/sdk/AttributionTypes.h"

namespace engine {

// The install-attribution service as the app calls it. The receiver's callbacks arrive on the
// main thread; one bound to an engine object that died is skipped.
class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;

    // The developer key is a secret: the service keeps it and never writes it anywhere.
    virtual void InitSdk(const std::string& devKey, const std::string& appId, AttributionCallbacks receiver) = 0;
    virtual void StartSdk() = 0;
    // The service's own log.
    virtual void WriteLog(const std::string& method, const std::string& text) = 0;
    // The device's attribution identifier.
    virtual std::string GetDeviceId() const = 0;
    virtual void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
    // Starts the ad-revenue module for the listed mediation layers (none: records are sent by
    // LogAdRevenue only).
    virtual void StartAdRevenue(const std::vector<RevenueNetwork>& mediationNetworks) = 0;
    virtual void LogAdRevenue(const AttributionAdRevenue& revenue) = 0;
    // The service's parsing of a callback's JSON text.
    static AttributionTable ParseCallbackData(const std::string& json) { return AttributionTable::Parse(json); }
};

}  // namespace engine
