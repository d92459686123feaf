#pragma once
#include <memory>

#include "engine/sdk/IMobileAdsSdk.h"

namespace engine {

// The second ad network of this process: the Linux stand-in with host defaults unless a test or
// the host installed another.
class MobileAdsSdk {
public:
    static IMobileAdsSdk& Current();
    static std::shared_ptr<IMobileAdsSdk> Shared();
    static void Set(std::shared_ptr<IMobileAdsSdk> sdk);
    static void Reset();
};

}  // namespace engine
