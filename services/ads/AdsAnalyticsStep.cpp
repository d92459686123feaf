/*
 * Counts an ad step in attribution even when no analytics manager exists; analytics is then simply
 * left out.
 */
#include "services/ads/AdsAnalyticsStep.h"

#include "engine/sdk/AttributionSdk.h"
#include "services/analytics/AnalyticsManager.h"

void AdsAnalyticsStep::Log(const std::string& step, const std::string& placement) {
    engine::AttributionSdk::Current().SendEvent("af_" + step, {});
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->LogAdsEvent(step, placement, "");
}
