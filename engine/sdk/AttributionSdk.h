#pragma once
#include <memory>

#include "engine/sdk/IAttributionSdk.h"

namespace engine {

// The attribution service of this process: the Linux stand-in with host defaults unless a test or
// the host installed another.
class AttributionSdk {
public:
    static IAttributionSdk& Current();
    static std::shared_ptr<IAttributionSdk> Shared();
    static void Set(std::shared_ptr<IAttributionSdk> sdk);
    static void Reset();
};

}  // namespace engine
