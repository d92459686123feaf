#include "engine/sdk/ConsentService.h"

#include "engine/core/CurrentSlot.h"
#include "engine/sdk/ConsentStandIn.h"

namespace engine {
namespace {
CurrentSlot<IConsentService>& Slot() {
    static CurrentSlot<IConsentService> slot([]() -> std::shared_ptr<IConsentService> {
        return std::make_shared<ConsentStandIn>();
    });
    return slot;
}
}  // namespace

IConsentService& ConsentService::Current() { return Slot().Current(); }
std::shared_ptr<IConsentService> ConsentService::Shared() { return Slot().Shared(); }
void ConsentService::Set(std::shared_ptr<IConsentService> service) { Slot().Set(std::move(service)); }
void ConsentService::Reset() { Slot().Reset(); }

}  // namespace engine
