#pragma once
#include <string>
#include <vector>

#include "engine/sdk/AnalyticsTypes.h"
#include "engine/sdk/AttributionTypes.h"

// Reports one paid impression to both services: the analytics event "ad_impression" with the
// parameters in their order, and the attribution ad-revenue record, whose additional parameters
// are the same parameters as text. The reports go straight to the services; a service that
// fails loses its own report only, with an error line, and the ad goes on.
class AdRevenueReport {
public:
    static void Send(const std::vector<engine::AnalyticsParameter>& parameters, const std::string& monetizationNetwork,
                     engine::RevenueNetwork mediationNetwork, double revenue, const std::string& currency);
};
