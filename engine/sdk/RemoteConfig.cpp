/*
 * Keeps one process-wide slot behind the static accessors; its factory makes a RemoteConfigStandIn
 * with default settings.
 */
#include "engine/sdk/RemoteConfig.h"

#include "engine/core/CurrentSlot.h"
#include "engine/sdk/RemoteConfigStandIn.h"

namespace engine {
namespace {
CurrentSlot<IRemoteConfig>& Slot() {
    // A function-local static is built on first use, and once even when several threads arrive
    // together, so it does not depend on the order of static initialisation.
    static CurrentSlot<IRemoteConfig> slot([]() -> std::shared_ptr<IRemoteConfig> {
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
