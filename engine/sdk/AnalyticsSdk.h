#pragma once
#include <memory>

#include "engine/sdk/IAnalyticsSdk.h"

namespace engine {

// The analytics service of this process: the Linux stand-in with host defaults unless a test or
// the host installed another.
class AnalyticsSdk {
public:
    static IAnalyticsSdk& Current();
    static std::shared_ptr<IAnalyticsSdk> Shared();
    static void Set(std::shared_ptr<IAnalyticsSdk> sdk);
    static void Reset();
};

}  // namespace engine
