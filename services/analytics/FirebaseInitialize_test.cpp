#include "services/analytics/FirebaseInitialize.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/AnalyticsStandIn.h"
#include "engine/testkit/EngineTest.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

using engine::AnalyticsReadiness;
using engine::LogLevel;

class FirebaseInitializeTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        sdk = std::make_shared<engine::AnalyticsStandIn>();
        engine::AnalyticsSdk::Set(sdk);
        FirebaseInitialize::OnInitDone += [this] { ++announced; };
    }
    // The services as they start: readiness check and the facade that follows it.
    void StartServices() {
        auto services = engine::SceneObject::Create("Services");
        services->AddComponent<FirebaseInitialize>();
        services->AddComponent<AnalyticsManager>();
    }

    std::shared_ptr<engine::AnalyticsStandIn> sdk;
    int announced = 0;
};

TEST_F(FirebaseInitializeTest, AvailableDependenciesAnnounceReadinessOnceWhenTheCheckAnswers) {
    // The answer has to be scripted before the services are created, because the component asks
    // for it in Start.
    sdk->ScriptDependencyStatus(AnalyticsReadiness::Available, engine::SdkDelay::Seconds(0.5));
    StartServices();
    // 0.4 seconds falls short of the scripted 0.5, so nothing may have happened yet; the later 5.0
    // seconds carry the run past it.
    Run(0.4);
    EXPECT_EQ(announced, 0);
    EXPECT_FALSE(sdk->IsInitialized());
    Run(5.0);
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(sdk->IsInitialized());
    // FirebaseInitialize sets no user property itself, so this value shows that the services
    // behind the announcement went on to do their part.
    EXPECT_EQ(sdk->UserProperty("days_played"), "1");
    EXPECT_TRUE(Logged().Contains(LogLevel::Info, "FirebaseInitialize: the analytics service is ready"));
}

TEST_F(FirebaseInitializeTest, UnavailableDependenciesAnnounceNothingSoNoUserPropertiesAreSet) {
    sdk->ScriptDependencyStatus(AnalyticsReadiness::UnavailableUpdateRequired);
    StartServices();
    Run(5.0);
    EXPECT_EQ(announced, 0);
    EXPECT_FALSE(sdk->IsInitialized());
    EXPECT_TRUE(sdk->UserPropertySets().empty());
    // Comparing the whole list also proves that no second warning was logged.
    EXPECT_EQ(Logged().Texts(LogLevel::Warning),
              std::vector<std::string>{"FirebaseInitialize: the analytics service's dependencies could not be resolved: "
                                       "UnavailableUpdateRequired"});
    // Events are still handed to the service.
    AnalyticsManager::Instance()->LogEvent("Chat_By_SGT");
    EXPECT_EQ(sdk->EventNames(), std::vector<std::string>{"Chat_By_SGT"});
}

}  // namespace
