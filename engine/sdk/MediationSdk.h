#pragma once
#include <memory>

#include "engine/sdk/IMediationSdk.h"

namespace engine {

// The mediation network of this process: the Linux stand-in with host defaults unless a test or
// the host installed another.
class MediationSdk {
public:
    static IMediationSdk& Current();
    static std::shared_ptr<IMediationSdk> Shared();
    static void Set(std::shared_ptr<IMediationSdk> sdk);
    static void Reset();
};

}  // namespace engine
