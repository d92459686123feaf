#pragma once
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Settings.h"
#include "engine/device/AppEnvironment.h"
#include "engine/object/SceneObject.h"
#include "engine/sdk/AttributionSdk.h"
#include "engine/sdk/AttributionStandIn.h"
#include "engine/testkit/EngineTest.h"
#include "services/attribution/AppsFlyerManager.h"

// A run of the app's attribution: the stand-in delivers only what a test scripts, the developer
// key comes from an environment variable named by the settings, and every conversion text handed
// on to the native-banner view is kept.
class AttributionTestBase : public engine::EngineTest {
protected:
    static constexpr const char* kKeyVariable = "RINGLET_TEST_ATTRIBUTION_DEV_KEY";
    static constexpr const char* kDevKey = "k3y-under-test-7f21";

    void SetUp() override {
        EngineTest::SetUp();
        engine::AppEnvironment::SetIdentifier("com.example.ringlet");
        engine::Settings::Set("attribution/devKeyEnv", kKeyVariable);
        setenv(kKeyVariable, kDevKey, 1);
        AppsFlyerManager::ConversionDataReceived += [this](const std::string& data) { forwarded.push_back(data); };
    }
    void TearDown() override {
        unsetenv(kKeyVariable);
        EngineTest::TearDown();
    }

    // A new start of the app: new stores over the same data folder, a fresh service and a fresh
    // manager whose Init ran.
    AppsFlyerManager& StartRun() {
        Restart();
        engine::AttributionSettings settings;
        settings.conversionDataOnStart.reset();
        sdk = std::make_shared<engine::AttributionStandIn>(settings);
        engine::AttributionSdk::Set(sdk);
        return CreateManager();
    }
    // A manager in place of the last one, initialised, on the same service and store.
    AppsFlyerManager& CreateManager() {
        if (_services) engine::Object::DestroyNow(_services);
        _services = engine::SceneObject::Create("Services");
        auto* manager = _services->AddComponent<AppsFlyerManager>();
        manager->Init();
        return *manager;
    }
    void Deliver(const std::string& conversionData) {
        sdk->DeliverConversionData(conversionData);
        Frame();
    }

    std::shared_ptr<engine::AttributionStandIn> sdk;
    std::vector<std::string> forwarded;

private:
    engine::Ref<engine::SceneObject> _services;
};
