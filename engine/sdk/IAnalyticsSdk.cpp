#include "engine/sdk/IAnalyticsSdk.h"

#include "engine/sdk/SdkTask.h"

namespace engine {

Task<AnalyticsDependencyStatus> IAnalyticsSdk::CheckAndFixDependenciesAsync() {
    return SdkAwait<AnalyticsDependencyStatus>([this](std::function<void(AnalyticsDependencyStatus)> done) {
        CheckAndFixDependencies(Delegate<void(AnalyticsDependencyStatus)>(std::move(done)));
    });
}

}  // namespace engine
