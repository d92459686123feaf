/*
 * Turns a paid event of the mediation SDK into one AdRevenueReport::Send call.
 */
#include "services/ads/AdsManager.h"

#include "services/ads/AdRevenueReport.h"

void AdsManager::OnAdRevenuePaid(const std::string&, const engine::AdDetails& info) {
    // The mediation network reports its revenue in US dollars, whichever network filled the ad.
    static constexpr const char* kCurrency = "USD";
    // Network name, revenue and currency are passed twice: among the named parameters and again as
    // separate arguments, so both must stay in step.
    AdRevenueReport::Send({{"ad_platform", "AppLovin"},
                           {"ad_source", info.networkName},
                           {"ad_unit_name", info.adUnitIdentifier},
                           {"ad_format", info.adFormat},
                           {"placement", info.placement},
                           {"value", info.revenue},
                           {"currency", kCurrency}},
                          info.networkName, engine::RevenueNetwork::Mediation, info.revenue, kCurrency);
}
