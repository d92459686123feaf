/*
 * Plays the store's side of a review: each call is logged and counted at once, returns an
 * unfinished operation, and is answered through Later after the scripted delay. A successful
 * request puts a new id into _unusedInfos and a launch takes it out again, which ties the two
 * calls together. The outcome is settled when the call is made, not when the answer falls due.
 */
#include "engine/sdk/ReviewStandIn.h"

#include <string>

namespace engine {

ReviewStandIn::ReviewStandIn(ReviewSettings settings) : SdkStandInBase("Review"), _settings(settings) {}

ReviewScript ReviewStandIn::Next(std::deque<ReviewScript>& queue, const ReviewScript& usual) {
    // A scripted entry serves one call; once the queue is empty, calls end as the settings say.
    if (queue.empty()) return usual;
    ReviewScript s = queue.front();
    queue.pop_front();
    return s;
}

std::shared_ptr<ReviewOperation<ReviewInfo>> ReviewStandIn::RequestReviewFlow() {
    _log->Call("RequestReviewFlow");
    ++_requestCount;
    auto operation = std::make_shared<ReviewOperation<ReviewInfo>>();
    ReviewScript script = Next(_requests, _settings.request);
    Later(script.delay, [operation, script](ReviewStandIn& self) {
        if (script.error == ReviewFailure::NoError) {
            // The id is issued only with the answer, so a pending or failed request leaves nothing
            // to launch.
            int id = self._nextInfo++;
            self._unusedInfos.insert(id);
            operation->Succeed(ReviewInfo{id});
        } else {
            operation->Fail(script.error);
        }
        self._log->Callback("RequestReviewFlowDone", {NameOf(script.error)});
    });
    return operation;
}

std::shared_ptr<ReviewOperation<ReviewNoResult>> ReviewStandIn::LaunchReviewFlow(const ReviewInfo& info) {
    _log->Call("LaunchReviewFlow", {std::to_string(info.id)});
    ++_launchCount;
    auto operation = std::make_shared<ReviewOperation<ReviewNoResult>>();
    // The script is taken before the id is checked, so a refused launch also uses one up and keeps
    // its delay. The id is spent here as well, even if the script makes this launch fail.
    ReviewScript script = Next(_launches, _settings.launch);
    // Review information is good for one launch.
    if (!_unusedInfos.erase(info.id)) script.error = ReviewFailure::InvalidRequest;
    Later(script.delay, [operation, script](ReviewStandIn& self) {
        if (script.error == ReviewFailure::NoError) {
            ++self._flowsShown;
            operation->Succeed({});
        } else {
            operation->Fail(script.error);
        }
        self._log->Callback("LaunchReviewFlowDone", {NameOf(script.error)});
    });
    return operation;
}

}  // namespace engine
