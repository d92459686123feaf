/*
 * Offers the callback-style dependency check as a task, with SdkAwait's completion function
 * serving as the delegate.
 */
#include "engine/sdk/IAnalyticsSdk.h"

#include "engine/sdk/SdkTask.h"

namespace engine {

Task<AnalyticsReadiness> IAnalyticsSdk::CheckAndFixDependenciesAsync() {
    return SdkAwait<AnalyticsReadiness>([this](std::function<void(AnalyticsReadiness)> done) {
        CheckAndFixDependencies(Delegate<void(AnalyticsReadiness)>(std::move(done)));
    });
}

}  // namespace engine
