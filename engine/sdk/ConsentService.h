#pragma once
#include <memory>

#include "engine/sdk/IConsentService.h"

namespace engine {

// The consent service of this process: the Linux stand-in with host defaults unless a test or
// the host installed another.
class ConsentService {
public:
    static IConsentService& Current();
    static std::shared_ptr<IConsentService> Shared();
    static void Set(std::shared_ptr<IConsentService> service);
    static void Reset();
};

}  // namespace engine
