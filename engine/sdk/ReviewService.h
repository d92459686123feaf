#pragma once
#include <memory>

#include "engine/sdk/IReviewService.h"

namespace engine {

// The store's review service of this process: the Linux stand-in with host defaults unless a
// test or the host installed another.
class ReviewService {
public:
    // What the app does to "create the review manager": the current service.
    static std::shared_ptr<IReviewService> CreateManager() { return Shared(); }
    static IReviewService& Current();
    static std::shared_ptr<IReviewService> Shared();
    static void Set(std::shared_ptr<IReviewService> service);
    static void Reset();
};

}  // namespace engine
