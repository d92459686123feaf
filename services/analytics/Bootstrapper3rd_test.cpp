#include "services/analytics/Bootstrapper3rd.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/loop/Engine.h"
#include "engine/object/Find.h"
#include "engine/object/PackedResources.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/SceneLoading.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/AnalyticsStandIn.h"
#include "engine/testkit/EngineTest.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/FirebaseInitialize.h"
#include "services/attribution/AppsFlyerManager.h"

namespace {

using engine::LogLevel;

class Bootstrapper3rdTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        sdk = std::make_shared<engine::AnalyticsStandIn>();
        engine::AnalyticsSdk::Set(sdk);
    }
    void TearDown() override {
        // The number of listed scenes decides whether a missing template is reported, so scenes
        // left over from one test would change the next.
        engine::BuildList::Clear();
        EngineTest::TearDown();
    }
    // The builder adds nothing: these tests need a scene to exist by name, not its content.
    static void AddEmptyScene(const std::string& name) {
        engine::BuildList::Add(name, [](engine::Scene&) {});
    }

    std::shared_ptr<engine::AnalyticsStandIn> sdk;
};

TEST_F(Bootstrapper3rdTest, TheBootCreatesThePackedServicesOnceAndTheyOutliveSceneChanges) {
    // Added before the boot, because the start-up hook looks the template up while booting.
    engine::PackedResources::Add("Services", nlohmann::json::parse(R"({"objects": [{"name": "Services",
        "components": [{"type": "AnalyticsManager"}]}]})"));
    AddEmptyScene("Next");
    engine::Engine::Reset();
    engine::Engine::Boot();
    AnalyticsManager* manager = AnalyticsManager::Instance();
    ASSERT_NE(manager, nullptr);
    engine::SceneLoading::LoadAsync("Next", engine::SceneLoadMode::Single);
    // The load is asynchronous and needs frames to finish; the next check makes sure the scene
    // really changed.
    Run(1.0);
    ASSERT_EQ(engine::World::Get().ActiveScene()->GetName(), "Next");
    // The same pointer shows that the manager survived, and the count of one shows that no second
    // copy was made.
    EXPECT_EQ(AnalyticsManager::Instance(), manager);
    EXPECT_EQ(engine::FindAll<AnalyticsManager>().size(), 1u);
}

// The app's own template carries the services that must live for the whole run.
TEST_F(Bootstrapper3rdTest, TheAppsServicesTemplateReportsReadinessAndCarriesAttribution) {
    ASSERT_EQ(engine::AssetFolder::Load(std::string(RINGLET_SOURCE_DIR) + "/assets"), 0);
    // Called directly, without a boot, so only the services template is instantiated.
    Bootstrapper3rd::Execute();
    EXPECT_NE(engine::FindFirst<FirebaseInitialize>(), nullptr);
    EXPECT_NE(AppsFlyerManager::Instance(), nullptr);
    ASSERT_NE(AnalyticsManager::Instance(), nullptr);
    Run(1.0);
    // This value arrives only if the template's readiness component reports and its analytics
    // manager hears it, so it tests the two together.
    EXPECT_EQ(sdk->UserProperty("days_played"), "1");
}

TEST_F(Bootstrapper3rdTest, AnAppPackedWithoutTheServicesTemplateGetsOneWarningAndGoesOn) {
    Bootstrapper3rd::Execute();  // no documents of the app at all: nothing to start
    EXPECT_TRUE(Logged().Entries().empty());
    // One listed scene is enough to make the engine count as an app, which turns the silent return
    // above into a warning.
    AddEmptyScene("Only");
    Bootstrapper3rd::Execute();
    EXPECT_EQ(Logged().Texts(LogLevel::Warning),
              std::vector<std::string>{"Bootstrapper3rd: the packed resources hold no template \"Services\"; the app runs "
                                       "without analytics, attribution and remote configuration"});
    EXPECT_EQ(AnalyticsManager::Instance(), nullptr);
}

}  // namespace
