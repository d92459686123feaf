/*
 * Keeps the process-wide mediation network in one slot that all the static methods go through.
 */
#include "engine/sdk/MediationSdk.h"

#include "engine/core/CurrentSlot.h"
#include "engine/sdk/MediationStandIn.h"

namespace engine {
namespace {
CurrentSlot<IMediationSdk>& Slot() {
    static CurrentSlot<IMediationSdk> slot([]() -> std::shared_ptr<IMediationSdk> {
        return std::make_shared<MediationStandIn>();
    });
    return slot;
}
}  // namespace

IMediationSdk& MediationSdk::Current() { return Slot().Current(); }
std::shared_ptr<IMediationSdk> MediationSdk::Shared() { return Slot().Shared(); }
void MediationSdk::Set(std::shared_ptr<IMediationSdk> sdk) { Slot().Set(std::move(sdk)); }
void MediationSdk::Reset() { Slot().Reset(); }

}  // namespace engine
