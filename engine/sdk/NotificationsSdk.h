#pragma once
#include <memory>

#include "engine/sdk/INotificationsSdk.h"

namespace engine {

// The local notifications of this process: the Linux stand-in with host defaults unless a test or
// the host installed another.
class NotificationsSdk {
public:
    static INotificationsSdk& Current();
    static std::shared_ptr<INotificationsSdk> Shared();
    static void Set(std::shared_ptr<INotificationsSdk> sdk);
    static void Reset();
};

}  // namespace engine
