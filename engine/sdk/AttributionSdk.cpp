#include "engine/sdk/AttributionSdk.h"

#include "engine/core/CurrentSlot.h"
#include "engine/sdk/AttributionStandIn.h"

namespace engine {
namespace {
CurrentSlot<IAttributionSdk>& Slot() {
    static CurrentSlot<IAttributionSdk> slot([]() -> std::shared_ptr<IAttributionSdk> {
        return std::make_shared<AttributionStandIn>();
    });
    return slot;
}
}  // namespace

IAttributionSdk& AttributionSdk::Current() { return Slot().Current(); }
std::shared_ptr<IAttributionSdk> AttributionSdk::Shared() { return Slot().Shared(); }
void AttributionSdk::Set(std::shared_ptr<IAttributionSdk> sdk) { Slot().Set(std::move(sdk)); }
void AttributionSdk::Reset() { Slot().Reset(); }

}  // namespace engine
