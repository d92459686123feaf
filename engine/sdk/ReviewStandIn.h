#pragma once
#include <deque>
#include <set>

#include "engine/sdk/IReviewService.h"
#include "engine/sdk/SdkStandInBase.h"

namespace engine {

// The store's review on Linux: requests and launches end as scripted, after the frames or
// seconds scripted; a launch needs review information this service handed out and not yet
// launched. Create it with std::make_shared.
class ReviewStandIn : public IReviewService, public SdkStandInBase<ReviewStandIn> {
public:
    explicit ReviewStandIn(ReviewSettings settings = {});

    std::shared_ptr<ReviewOperation<ReviewInfo>> RequestReviewFlow() override;
    std::shared_ptr<ReviewOperation<ReviewNoResult>> LaunchReviewFlow(const ReviewInfo& info) override;

    // ---- Test controls ----
    // The next requests / launches end so, in order; afterwards the settings' outcome.
    void ScriptRequest(ReviewScript script) { _requests.push_back(script); }
    void ScriptLaunch(ReviewScript script) { _launches.push_back(script); }
    int RequestCount() const { return _requestCount; }
    int LaunchCount() const { return _launchCount; }
    // Launches that ended without error: the user saw the review flow.
    int FlowsShown() const { return _flowsShown; }

private:
    static ReviewScript Next(std::deque<ReviewScript>& queue, const ReviewScript& usual);
    ReviewSettings _settings;
    std::deque<ReviewScript> _requests;
    std::deque<ReviewScript> _launches;
    std::set<int> _unusedInfos;
    int _nextInfo = 1;
    int _requestCount = 0;
    int _launchCount = 0;
    int _flowsShown = 0;
};

}  // namespace engine
