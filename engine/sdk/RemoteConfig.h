#pragma once
#include <memory>

#include "engine/sdk/IRemoteConfig.h"

namespace engine {

// The remote-configuration service of this process: the Linux stand-in with host defaults unless a test or
// the host installed another.
class RemoteConfig {
public:
    static IRemoteConfig& Current();
    static std::shared_ptr<IRemoteConfig> Shared();
    static void Set(std::shared_ptr<IRemoteConfig> service);
    static void Reset();
};

}  // namespace engine
