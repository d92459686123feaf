#pragma once
#include <memory>

#include "engine/sdk/ReviewTypes.h"

namespace engine {

// The store's in-app review as the app calls it: ask for a flow, then launch it with the
// information the request gave.
class IReviewService {
public:
    virtual ~IReviewService() = default;
    virtual std::shared_ptr<ReviewOperation<ReviewInfo>> RequestReviewFlow() = 0;
    virtual std::shared_ptr<ReviewOperation<ReviewNoResult>> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

}  // namespace engine
