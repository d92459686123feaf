/*
 * Sends one impression to analytics and then to attribution, each inside its own guard, so an
 * exception from the first does not keep the second from running.
 */
#include "services/ads/AdRevenueReport.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/AttributionSdk.h"

namespace {

template <class Report>
void Guarded(const char* service, Report&& report) {
    // Current() is called inside the guarded lambdas too, so a throw while fetching the service
    // also ends as a log line and does not reach the caller.
    try {
        report();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("AdRevenueReport: the ") + service + " report is lost: " + e.what());
    } catch (...) {
        engine::Log::Error(std::string("AdRevenueReport: the ") + service + " report is lost: an unknown exception");
    }
}

}  // namespace

void AdRevenueReport::Send(const std::vector<engine::AnalyticsParameter>& parameters,
                           const std::string& monetizationNetwork, engine::RevenueNetwork mediationNetwork,
                           double revenue, const std::string& currency) {
    Guarded("analytics", [&] { engine::AnalyticsSdk::Current().LogEvent("ad_impression", parameters); });
    Guarded("attribution", [&] {
        engine::AttributionAdRevenue record;
        record.monetizationNetwork = monetizationNetwork;
        record.mediationNetwork = mediationNetwork;
        record.currencyIsoCode = currency;
        record.eventRevenue = revenue;
        // Keyed by name: of two parameters with the same name, the record keeps the later value.
        for (const auto& parameter : parameters) record.additionalParameters[parameter.name] = parameter.ValueText();
        engine::AttributionSdk::Current().LogAdRevenue(record);
    });
}
