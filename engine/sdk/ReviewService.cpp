/*
 * Keeps the process's current review service in one CurrentSlot, which every method here goes
 * through, and gives that slot a factory that makes a ReviewStandIn with default settings.
 */
#include "engine/sdk/ReviewService.h"

#include "engine/core/CurrentSlot.h"
#include "engine/sdk/ReviewStandIn.h"

namespace engine {
namespace {
CurrentSlot<IReviewService>& Slot() {
    // Built on first use, so it is ready even for a caller that runs during static initialisation.
    static CurrentSlot<IReviewService> slot([]() -> std::shared_ptr<IReviewService> {
        return std::make_shared<ReviewStandIn>();
    });
    return slot;
}
}  // namespace

IReviewService& ReviewService::Current() { return Slot().Current(); }
std::shared_ptr<IReviewService> ReviewService::Shared() { return Slot().Shared(); }
void ReviewService::Set(std::shared_ptr<IReviewService> service) { Slot().Set(std::move(service)); }
void ReviewService::Reset() { Slot().Reset(); }

}  // namespace engine
