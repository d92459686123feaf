/*
 * Holds the one slot through which the process reaches its notifications SDK; the static calls all
 * forward to it.
 */
#include "engine/sdk/NotificationsSdk.h"

#include "engine/core/CurrentSlot.h"
#include "engine/sdk/NotificationsStandIn.h"

namespace engine {
namespace {
CurrentSlot<INotificationsSdk>& Slot() {
    // A function-local static is built on first use, so callers running during static
    // initialization also find it ready.
    static CurrentSlot<INotificationsSdk> slot([]() -> std::shared_ptr<INotificationsSdk> {
        return std::make_shared<NotificationsStandIn>();
    });
    return slot;
}
}  // namespace

INotificationsSdk& NotificationsSdk::Current() { return Slot().Current(); }
std::shared_ptr<INotificationsSdk> NotificationsSdk::Shared() { return Slot().Shared(); }
void NotificationsSdk::Set(std::shared_ptr<INotificationsSdk> sdk) { Slot().Set(std::move(sdk)); }
void NotificationsSdk::Reset() { Slot().Reset(); }

}  // namespace engine
