#include "engine/sdk/ReviewStandIn.h"

#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/object/Script.h"
#include "engine/sdk/ReviewService.h"
#include "engine/testkit/EngineTest.h"

namespace engine {

// Waits on the review operations the way the app's timed routines do.
class ReviewRunner : public Script {
    RINGLET_TYPE(ReviewRunner, Script)
public:
    std::vector<std::string> steps;
    // A step is recorded only after its wait has ended, so the length of steps tells how far the
    // routine got. A failed request ends the routine early and leaves a single step.
    Routine RequestAndLaunch() {
        auto manager = ReviewService::CreateManager();
        auto request = manager->RequestReviewFlow();
        co_await WaitCustom(request);
        steps.push_back(std::string("request ") + NameOf(request->Error()));
        if (!request->IsSuccessful()) co_return;
        auto launch = manager->LaunchReviewFlow(request->GetResult());
        co_await WaitCustom(launch);
        steps.push_back(std::string("launch ") + NameOf(launch->Error()));
    }
};
RINGLET_DEFINE_TYPE(ReviewRunner, "Tests.ReviewRunner") {}

namespace {

class ReviewStandInTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        sdk = std::make_shared<ReviewStandIn>();
        ReviewService::Set(sdk);
        runner = SceneObject::Create("runner")->AddComponent<ReviewRunner>();
    }
    // Kept beside the installed service so that a test can script outcomes and read the counters.
    std::shared_ptr<ReviewStandIn> sdk;
    ReviewRunner* runner = nullptr;
};

TEST_F(ReviewStandInTest, TheHostDefaultFlowSucceedsAndTheRoutineWaitsForEachStep) {
    runner->StartRoutine(runner->RequestAndLaunch());
    // By default a request takes 0.3 s and a launch 1.0 s, counted from the request's answer. So
    // nothing has ended at 0.2 s, only the request at 0.4 s, and both at 1.5 s.
    Run(0.2f);
    EXPECT_TRUE(runner->steps.empty());
    Run(0.2f);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"request NoError"}));
    Run(1.1f);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"request NoError", "launch NoError"}));
    EXPECT_EQ(sdk->FlowsShown(), 1);
}

TEST_F(ReviewStandInTest, ScriptedResultsAndTheFramesTheyTake) {
    sdk->ScriptRequest({ReviewFailure::StoreNotFound, SdkDelay::Frames(3)});
    runner->StartRoutine(runner->RequestAndLaunch());
    // The request is due on the third frame. Two frames must leave steps empty, and in the third
    // the answer arrives and the routine already moves on.
    Frame();
    Frame();
    EXPECT_TRUE(runner->steps.empty());
    Frame();
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"request StoreNotFound"}));

    runner->steps.clear();
    sdk->ScriptRequest({ReviewFailure::NoError, SdkDelay::Frames(1)});
    // The launch was made but ended in an error, so it does not count as a flow shown.
    sdk->ScriptLaunch({ReviewFailure::InternalError, SdkDelay::Frames(1)});
    runner->StartRoutine(runner->RequestAndLaunch());
    Run(0.1f);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"request NoError", "launch InternalError"}));
    EXPECT_EQ(sdk->FlowsShown(), 0);
}

TEST_F(ReviewStandInTest, ReviewInformationIsGoodForOneLaunchOnly) {
    sdk->ScriptRequest({ReviewFailure::NoError, SdkDelay::Frames(1)});
    auto request = sdk->RequestReviewFlow();
    Frame();
    ASSERT_TRUE(request->IsSuccessful());
    // Both launches are made before either is answered. The id is spent by the first call itself,
    // so the second is refused although the first is still running. Ids start at 1 and one was
    // issued, so 99 is unknown.
    auto first = sdk->LaunchReviewFlow(request->GetResult());
    auto again = sdk->LaunchReviewFlow(request->GetResult());
    auto made_up = sdk->LaunchReviewFlow(ReviewInfo{99});
    Run(1.5f);
    EXPECT_TRUE(first->IsSuccessful());
    EXPECT_EQ(again->Error(), ReviewFailure::InvalidRequest);
    EXPECT_EQ(made_up->Error(), ReviewFailure::InvalidRequest);
}

}  // namespace
}  // namespace engine
