#include "engine/sdk/RemoteConfig.h"

#include "engine/sdk/RemoteConfigStandIn.h"
#include "engine/sdk/SdkSlot.h"

namespace engine {
namespace {
SdkSlot<IRemoteConfig>& Slot() {
    static SdkSlot<IRemoteConfig> slot([]() -> std::shared_ptr<IRemoteConfig> {
        return std::make_shared<RemoteConfigStandIn>();
    });
    return slot;
}
}  // namespace

IRemoteConfig& RemoteConfig::Current() { return Slot().Current(); }
std::shared_ptr<IRemoteConfig> RemoteConfig::Shared() { return Slot().Shared(); }
void RemoteConfig::Set(std::shared_ptr<IRemoteConfig> service) { Slot().Set(std::move(service)); }
void RemoteConfig::Reset() { Slot().Reset(); }

}  // namespace engine
