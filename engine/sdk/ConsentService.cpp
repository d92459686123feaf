#include "engine/sdk/ConsentService.h"

#include "engine/sdk/ConsentStandIn.h"
#include "engine/sdk/SdkSlot.h"

namespace engine {
namespace {
SdkSlot<IConsentService>& Slot() {
    static SdkSlot<IConsentService> slot([]() -> std::shared_ptr<IConsentService> {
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
