#pragma once
// Test fixture base: the app's shipped documents over stand-ins of the ad networks and the
// analytics service, with a development key for attribution in a variable of the test's own.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Settings.h"
#include "engine/device/PackedFiles.h"
#include "engine/object/PackedResources.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/SceneLoading.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/AnalyticsStandIn.h"
#include "engine/sdk/MediationSdk.h"
#include "engine/sdk/MediationStandIn.h"
#include "engine/testkit/EngineTest.h"
#include "engine/ui/UIHierarchy.h"

class ShippedAppTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ::setenv(kDevKeyVariable, "shipped-app-test-key", 1);
    }
    void TearDown() override {
        ::unsetenv(kDevKeyVariable);
        engine::BuildList::Clear();
        engine::PackedResources::Clear();
        engine::PackedFiles::Reset();
        engine::AnalyticsSdk::Reset();
        EngineTest::TearDown();
    }

    // The stand-ins, then the documents; a test that wants other answers sets its own first.
    void InstallServicesAndLoadDocuments(engine::MediationSettings mediationSettings = {}) {
        engine::Settings::Set("attribution/devKeyEnv", kDevKeyVariable);
        mediationSettings.sdkKey = "shipped-app-test-key";
        mediation = std::make_shared<engine::MediationStandIn>(mediationSettings);
        engine::MediationSdk::Set(mediation);
        analytics = std::make_shared<engine::AnalyticsStandIn>();
        engine::AnalyticsSdk::Set(analytics);
        ASSERT_EQ(engine::AssetFolder::Load(std::string(RINGLET_SOURCE_DIR) + "/assets"), 0);
    }

    static engine::SceneObject* At(const std::string& path) { return engine::ui::UIHierarchy::FindByPath(path); }
    // The analytics events sent, as "Name(param=value)".
    std::vector<std::string> Events() const {
        std::vector<std::string> sent;
        for (auto& event : analytics->Events()) sent.push_back(event.ToString());
        return sent;
    }

    static constexpr const char* kDevKeyVariable = "RINGLET_SHIPPED_APP_TEST_ATTRIBUTION_KEY";
    std::shared_ptr<engine::MediationStandIn> mediation;
    std::shared_ptr<engine::AnalyticsStandIn> analytics;
};
