/*
 * Offers the callback-style Fetch as a task; cacheExpiration is captured by copy, not by
 * reference.
 */
#include "engine/sdk/IRemoteConfig.h"

namespace engine {

Task<SdkTaskOutcome> IRemoteConfig::FetchAsync(TimeSpan cacheExpiration) {
    return SdkAwait<SdkTaskOutcome>([this, cacheExpiration](std::function<void(SdkTaskOutcome)> done) {
        Fetch(cacheExpiration, Delegate<void(const SdkTaskOutcome&)>(std::move(done)));
    });
}

}  // namespace engine
