#include "engine/sdk/MobileAdsSdk.h"

#include "engine/core/CurrentSlot.h"
#include "engine/sdk/MobileAdsStandIn.h"

namespace engine {
namespace {
CurrentSlot<IMobileAdsSdk>& Slot() {
    static CurrentSlot<IMobileAdsSdk> slot([]() -> std::shared_ptr<IMobileAdsSdk> {
        return std::make_shared<MobileAdsStandIn>();
    });
    return slot;
}
}  // namespace

IMobileAdsSdk& MobileAdsSdk::Current() { return Slot().Current(); }
std::shared_ptr<IMobileAdsSdk> MobileAdsSdk::Shared() { return Slot().Shared(); }
void MobileAdsSdk::Set(std::shared_ptr<IMobileAdsSdk> sdk) { Slot().Set(std::move(sdk)); }
void MobileAdsSdk::Reset() { Slot().Reset(); }

}  // namespace engine
