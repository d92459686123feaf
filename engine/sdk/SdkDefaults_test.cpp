#include <gtest/gtest.h>

#include "engine/core/StaticReset.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/AnalyticsStandIn.h"
#include "engine/sdk/MediationSdk.h"
#include "engine/sdk/MediationStandIn.h"
#include "engine/testkit/EngineTest.h"

namespace engine {
namespace {

class SdkDefaultsTest : public EngineTest {};

TEST_F(SdkDefaultsTest, EachServiceDefaultsToItsStandInAndStaticResetPutsTheDefaultBack) {
    auto& first = MediationSdk::Current();
    EXPECT_NE(dynamic_cast<MediationStandIn*>(&first), nullptr);
    // The default must be made once and kept, not made anew for each call.
    EXPECT_EQ(&MediationSdk::Current(), &first);

    auto mine = std::make_shared<AnalyticsStandIn>();
    AnalyticsSdk::Set(mine);
    EXPECT_EQ(&AnalyticsSdk::Current(), mine.get());
    StaticReset::RunAll();
    // The test still holds mine, so its address cannot have been reused and a different address
    // proves a different object.
    EXPECT_NE(&AnalyticsSdk::Current(), mine.get());
    EXPECT_NE(dynamic_cast<AnalyticsStandIn*>(&AnalyticsSdk::Current()), nullptr);
}

TEST_F(SdkDefaultsTest, AnAnswerDueAfterItsStandInWasDroppedIsNotGiven) {
    int answers = 0;
    {
        // The inner block owns this pointer and lets go of it before any frame has run, while the
        // answer is still outstanding.
        auto analytics = std::make_shared<AnalyticsStandIn>();
        analytics->CheckAndFixDependencies([&](AnalyticsReadiness) { ++answers; });
    }
    Run(1.0f);
    EXPECT_EQ(answers, 0);
}

}  // namespace
}  // namespace engine
