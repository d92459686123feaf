#include "engine/sdk/AnalyticsStandIn.h"

#include <gtest/gtest.h>

#include "engine/loop/FrameHooks.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/testkit/EngineTest.h"

namespace engine {
namespace {

class AnalyticsStandInTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AnalyticsSettings settings;
        settings.dependencyDelay = SdkDelay::Frames(2);
        sdk = std::make_shared<AnalyticsStandIn>(settings);
        AnalyticsSdk::Set(sdk);
    }
    std::shared_ptr<AnalyticsStandIn> sdk;
};

// Both references are used after the task has been suspended, so the service and the list must
// outlive it, even when it is detached.
Task<> AwaitDependencies(IAnalyticsSdk& sdk, std::vector<std::string>& seen) {
    auto status = co_await sdk.CheckAndFixDependenciesAsync();
    seen.push_back(NameOf(status));
}

TEST_F(AnalyticsStandInTest, TheDependencyCheckContinuesOnTheMainThreadWithTheScriptedStatus) {
    std::vector<std::string> seen;
    // These two hooks write marks around the phase in which the task resumes, so the order of the
    // list shows where in the frame it went on.
    FrameHooks::Add(FramePhase::Queue, [&] { seen.push_back("queue"); });
    FrameHooks::Add(FramePhase::Tweens, [&] { seen.push_back("tweens"); });
    AwaitDependencies(AnalyticsSdk::Current(), seen).Detach();
    Frame();
    // The answer is due after 2 frames; dropping the first frame's marks leaves exactly one frame
    // to compare.
    seen.clear();
    Frame();  // the answer comes in this frame's tick; the task goes on in its routines phase
    EXPECT_EQ(seen, (std::vector<std::string>{"queue", "Available", "tweens"}));

    // With a delay of 1 the answer falls in the very next frame, so a single one is enough here.
    sdk->ScriptDependencyStatus(AnalyticsReadiness::UnavailableUpdateRequired, SdkDelay::Frames(1));
    seen.clear();
    AwaitDependencies(*sdk, seen).Detach();
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"queue", "UnavailableUpdateRequired", "tweens"}));
}

TEST_F(AnalyticsStandInTest, ThrowOnNextCallFailsExactlyTheNextCallWhichRecordsNothing) {
    sdk->ThrowOnNextCall("service down");
    EXPECT_THROW(sdk->LogEvent("ButtonClick", "ButtonName", "PanelHome_Call"), AnalyticsError);
    sdk->LogEvent("ButtonClick", "ButtonName", "PanelHome_Call");
    // Two queued failures hit the next two calls, whichever operations they are: here a property
    // set and then the instance request, which therefore leaves the service uninitialised.
    sdk->ThrowOnNextCall();
    sdk->ThrowOnNextCall();
    EXPECT_THROW(sdk->SetUserProperty("level", "1"), AnalyticsError);
    EXPECT_THROW(sdk->DefaultInstance(), AnalyticsError);
    EXPECT_FALSE(sdk->IsInitialized());
    sdk->SetUserProperty("level", "1");
    EXPECT_EQ(sdk->EventNames(), (std::vector<std::string>{"ButtonClick"}));
    EXPECT_EQ(sdk->UserPropertySets().size(), 1u);

    // The task form carries the throw as a fault.
    sdk->ThrowOnNextCall("check failed");
    // No frame is needed: the scripted failure is thrown while the check is being started, so the
    // task is faulted as soon as it is returned.
    auto task = sdk->CheckAndFixDependenciesAsync();
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), AnalyticsError);
}

TEST_F(AnalyticsStandInTest, EventsKeepTheirTypedParametersInOrderAndPropertiesTheirLatestValue) {
    std::vector<std::string> printed;
    // Prints entries as they are logged, so the list at the end also shows the order of the calls.
    sdk->CallLog().OnEntry += [&](const SdkLogEntry& e) {
        if (e.name == "LogEvent") printed.push_back(e.ToString());
    };
    sdk->LogEvent("Chat_By_GPT");
    sdk->LogEvent("ad_impression", {{"ad_platform", "SecondNetwork"}, {"value", 0.012345}, {"count", 3}});
    sdk->SetUserProperty("days_played", "1");
    sdk->SetUserProperty("days_played", "2");

    ASSERT_EQ(sdk->Events().size(), 2u);
    const auto& impression = sdk->Events()[1];
    EXPECT_EQ(impression.parameters[0], AnalyticsParameter("ad_platform", "SecondNetwork"));
    EXPECT_EQ(std::get<double>(impression.parameters[1].value), 0.012345);
    // The plain integer 3 is held as a 64-bit integer and 0.012345 as a double; reading either as
    // another type would throw.
    EXPECT_EQ(std::get<std::int64_t>(impression.parameters[2].value), 3);
    EXPECT_EQ(impression.ToString(), "ad_impression(ad_platform=SecondNetwork, value=0.012345, count=3)");
    EXPECT_EQ(sdk->UserProperty("days_played"), "2");
    // A property that was never set gives no value, as opposed to an empty text.
    EXPECT_FALSE(sdk->UserProperty("level"));
    EXPECT_EQ(printed, (std::vector<std::string>{"LogEvent(Chat_By_GPT)",
                                                 "LogEvent(ad_impression, ad_platform=SecondNetwork, value=0.012345, count=3)"}));
}

}  // namespace
}  // namespace engine
