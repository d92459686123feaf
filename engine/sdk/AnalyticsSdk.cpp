/*
 * Hands out the process-wide analytics service from one slot, whose factory makes an
 * AnalyticsStandIn with default settings.
 */
#include "engine/sdk/AnalyticsSdk.h"

#include "engine/core/CurrentSlot.h"
#include "engine/sdk/AnalyticsStandIn.h"

namespace engine {
namespace {
CurrentSlot<IAnalyticsSdk>& Slot() {
    // Built on first use, so it exists even for callers that run during static initialisation.
    static CurrentSlot<IAnalyticsSdk> slot([]() -> std::shared_ptr<IAnalyticsSdk> {
        return std::make_shared<AnalyticsStandIn>();
    });
    return slot;
}
}  // namespace

IAnalyticsSdk& AnalyticsSdk::Current() { return Slot().Current(); }
std::shared_ptr<IAnalyticsSdk> AnalyticsSdk::Shared() { return Slot().Shared(); }
void AnalyticsSdk::Set(std::shared_ptr<IAnalyticsSdk> sdk) { Slot().Set(std::move(sdk)); }
void AnalyticsSdk::Reset() { Slot().Reset(); }

}  // namespace engine
