/*
 * Runs the review routine against a scripted store service and tells its outcomes apart by two
 * traces: the flows shown and the addresses opened. Success leaves one flow and no address,
 * failure the reverse.
 */
#include "services/rating/InAppReview.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/device/AppEnvironment.h"
#include "engine/sdk/ReviewTypes.h"
#include "services/rating/testkit/RatePopupTest.h"

namespace {

class InAppReviewTest : public RatePopupTest {
protected:
    void SetUp() override {
        RatePopupTest::SetUp();
        engine::Documents::LoadScene(
            nlohmann::json::parse(R"({"objects": [{"name": "InAppReview", "components": [{"type": "InAppReview"}]}]})"),
            *engine::World::Get().ActiveScene(), "review");
        Frame();
        // The tests call through Instance without checking it, so setup stops here if creation did
        // not set it.
        ASSERT_NE(InAppReview::Instance(), nullptr);
    }
};

TEST_F(InAppReviewTest, ARequestThatSucceedsLaunchesTheFlowAndOpensNothing) {
    InAppReview::Instance()->RequestReview();
    Run(2);
    EXPECT_EQ(review->RequestCount(), 1);
    EXPECT_EQ(review->FlowsShown(), 1);
    EXPECT_TRUE(engine::AppEnvironment::OpenedUrls().empty());
}

TEST_F(InAppReviewTest, AFailingRequestOrLaunchOpensTheStorePage) {
    const std::pair<const char*, bool> cases[] = {{"request fails", true}, {"launch fails", false}};
    for (const auto& [name, requestFails] : cases) {
        SCOPED_TRACE(name);
        // Opened addresses add up over both cases, so each one is measured from the count before
        // it.
        const std::size_t before = engine::AppEnvironment::OpenedUrls().size();
        if (requestFails)
            review->ScriptRequest({engine::ReviewFailure::ErrorUnknown, engine::SdkDelay::Seconds(0.1)});
        else
            review->ScriptLaunch({engine::ReviewFailure::InternalError, engine::SdkDelay::Seconds(0.1)});
        InAppReview::Instance()->RequestReview();
        // Two seconds are well beyond the scripted delay of 0.1 s, so the routine has finished by
        // the checks.
        Run(2);
        const std::vector<std::string> opened = engine::AppEnvironment::OpenedUrls();
        ASSERT_EQ(opened.size(), before + 1);
        EXPECT_EQ(opened.back(), std::string(kStoreUrl) + "?id=" + kPackageId);
        EXPECT_EQ(review->FlowsShown(), 0);
    }
}

TEST_F(InAppReviewTest, TheInstanceGoesWithItsObject) {
    // Destroying the owner takes the component with it, and its OnDestroy clears the shared
    // reference.
    engine::Object::Destroy(InAppReview::Instance()->Owner());
    Frame();
    EXPECT_EQ(InAppReview::Instance(), nullptr);
}

}  // namespace
