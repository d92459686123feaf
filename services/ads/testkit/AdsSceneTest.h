#pragma once
// Test fixture: the two ads managers of the managers scene and the "Services" components they
// read (remote configuration over the shipped defaults, analytics, attribution), over stand-ins
// of every service that answer within a frame or two.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Settings.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "engine/object/Documents.h"
#include "engine/object/World.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/AnalyticsStandIn.h"
#include "engine/sdk/AttributionSdk.h"
#include "engine/sdk/AttributionStandIn.h"
#include "engine/sdk/MediationSdk.h"
#include "engine/sdk/MediationStandIn.h"
#include "engine/sdk/MobileAdsSdk.h"
#include "engine/sdk/MobileAdsStandIn.h"
#include "engine/testkit/EngineTest.h"
#include "services/ads/AdUnitIds.h"
#include "services/ads/AdmobManager.h"
#include "services/ads/AdsManager.h"
#include "services/attribution/AppsFlyerManager.h"
#include "services/rating/RateManager.h"
#include "services/remoteconfig/EnumRemoteVariable.h"
#include "services/remoteconfig/RemoteVariableInfoSO.h"

class AdsSceneTest : public engine::EngineTest {
protected:
    static constexpr const char* kDevKeyVariable = "RINGLET_ADS_TEST_ATTRIBUTION_KEY";
    static constexpr double kDisplaySeconds = 3;
    using Strings = std::vector<std::string>;

    void SetUp() override {
        // The engine must be up before StartApp changes settings and loads scene objects.
        EngineTest::SetUp();
        StartApp();
    }
    void TearDown() override {
        ::unsetenv(kDevKeyVariable);
        EngineTest::TearDown();
    }

    // The scene's settings of the ads manager.
    virtual nlohmann::json AdsManagerFields() const {
        // Virtual, so a derived fixture can switch on other ad types; LoadScene asks for it while
        // building the scene text.
        return {{"_typeAds", 6}, {"_isUseAdmobIntersBackFill", false}, {"_isUseAdmobRewardBackFill", false}};
    }

    // One start of the app over the data folder as it stands: fresh services and scene.
    void StartApp() {
        // The setting holds the name of an environment variable, not the key itself. Both are in
        // place before the scene creates the attribution component.
        engine::Settings::Set("attribution/devKeyEnv", kDevKeyVariable);
        ::setenv(kDevKeyVariable, "ads-test-key", 1);

        engine::MediationSettings mediationSettings;
        mediationSettings.sdkKey = "ads-test-sdk-key";
        // Start and load each answer one frame later, so a test has to run frames before it sees a
        // result.
        mediationSettings.start = {engine::MediationStartOutcome::Ready, engine::SdkDelay::Frames(1)};
        mediationSettings.load = engine::MediationLoadScript::Loaded(engine::SdkDelay::Frames(1));
        mediationSettings.displaySeconds = kDisplaySeconds;
        mediation = std::make_shared<engine::MediationStandIn>(mediationSettings);
        engine::MediationSdk::Set(mediation);

        engine::MobileAdsSettings networkSettings;
        networkSettings.initialize = engine::MobileAdsInitScript::Started(engine::SdkDelay::Frames(1));
        networkSettings.load = engine::MobileAdsLoadScript::Loaded(engine::SdkDelay::Frames(1));
        networkSettings.displaySeconds = kDisplaySeconds;
        network = std::make_shared<engine::MobileAdsStandIn>(networkSettings);
        engine::MobileAdsSdk::Set(network);

        analytics = std::make_shared<engine::AnalyticsStandIn>();
        engine::AnalyticsSdk::Set(analytics);
        InstallAttribution(std::make_shared<engine::AttributionStandIn>(AttributionSettings()));

        // After a restart the list describes the new run alone.
        steps.clear();
        analytics->CallLog().OnEntry += [this](const engine::SdkLogEntry& e) {
            // The name is tested first, so the first argument is read only on LogEvent entries,
            // which carry the event name there. Revenue events are left out because they are not
            // steps of an ad's course.
            if (e.name == "LogEvent" && e.args.at(0) != "ad_impression") steps.push_back(e.ToString());
        };

        // Comes before LoadScene, whose RemoteConfigControl refers to this asset by name.
        LoadRemoteDefaults();
        LoadScene();
    }

    void RestartApp() {
        // The old engine goes first, then the registered resets clear static state such as
        // instances and event listeners, and only then does a new engine boot. StartApp comes last
        // because it needs the booted engine and empty statics.
        engine::Engine::Reset();
        engine::StaticReset::RunAll();
        Restart();
        engine::Engine::Boot();
        StartApp();
    }

    static engine::AttributionSettings AttributionSettings() {
        engine::AttributionSettings settings;
        // No conversion data arrives by itself, so a test decides when and with what content it
        // comes.
        settings.conversionDataOnStart.reset();
        // A fixed id keeps the recorded output the same in every run.
        settings.deviceId = "1780000000000-4242";
        return settings;
    }
    void InstallAttribution(std::shared_ptr<engine::AttributionStandIn> standIn) {
        attribution = std::move(standIn);
        engine::AttributionSdk::Set(attribution);
        attribution->CallLog().OnEntry += [this](const engine::SdkLogEntry& e) {
            if (e.name == "SendEvent") steps.push_back(e.ToString());
        };
    }

    void LoadRemoteDefaults() {
        // The path starts at a source folder defined by the build, so the tests do not depend on
        // the working directory. If the file cannot be opened the text stays empty and the parse
        // below throws.
        std::ifstream in(std::string(RINGLET_SOURCE_DIR) + "/assets/remote/RemoteVariableInfoSO.json");
        std::stringstream text;
        text << in.rdbuf();
        // The cast gives null if the asset has another type, and at throws if nothing was loaded.
        remote = dynamic_cast<RemoteVariableInfoSO*>(
            engine::Documents::LoadAssets({{"remote/RemoteVariableInfoSO.json", nlohmann::json::parse(text.str())}})
                .at(0));
    }

    void LoadScene() {
        nlohmann::json objects = nlohmann::json::array({
            {{"name", "Services"},
             {"components",
              {{{"type", "RemoteConfigControl"},
                {"fields", {{"_remoteVariableInfoSO", {{"asset", "RemoteVariableInfoSO"}}}}}},
               {{"type", "AnalyticsManager"}},
               {{"type", "AppsFlyerManager"}}}}},
            {{"name", "AdsManager"}, {"components", {{{"type", "AdsManager"}, {"fields", AdsManagerFields()}}}}},
            {{"name", "AdmobManager"}, {"components", {{{"type", "AdmobManager"}}}}},
        });
        engine::Documents::LoadScene({{"objects", objects}}, *engine::World::Get().ActiveScene(), "managers");
        // Both managers register during loading, so their instances can be fetched before the
        // first frame.
        ads = AdsManager::Instance();
        admob = AdmobManager::Instance();
        ASSERT_NE(ads, nullptr);
        ASSERT_NE(admob, nullptr);
        Frame();  // the managers start
    }

    // The current value of a remote variable, as a fetch would have set it.
    RemoteVariableInfo& Remote(EnumRemoteVariable key) {
        // Searches by the text of the enum name and returns the live entry, not a copy. An unknown
        // key throws, so a mistyped test does not pass unnoticed.
        for (RemoteVariableInfo& info : remote->RemoteVariableInfos())
            if (info.Name == engine::NameOf(key)) return info;
        throw std::out_of_range(engine::NameOf(key));
    }
    // Changes the stored value without raising OnFetchDone. Components that copy settings on a
    // fetch, such as the native banner, see it only once the test raises that event.
    void SetRemote(EnumRemoteVariable key, bool on) { Remote(key).ValueBoolean = on; }
    void SetRemote(EnumRemoteVariable key, std::int64_t seconds) { Remote(key).ValueLong = seconds; }

    // The mediation network is started and has answered its first loads.
    void StartMediation() {
        ads->Init();
        // The start is answered a frame later, so this waits for it and fails the test if it does
        // not come.
        ASSERT_TRUE(RunUntil([&] { return mediation->IsInitialized(); }));
        // A load answers one frame after it was asked for; two frames leave room for the request
        // and its answer.
        Frame();
        Frame();
    }
    // The second network's side starts, as the consent start-up starts it.
    void StartSecondNetwork() {
        admob->Init();
        Frame();
        Frame();
    }
    void RateOnce() { KX::Rate::RateManager::SetIsCallShowRate(true); }

    static std::string Unit(const AdUnitIds::Unit& unit) { return AdUnitIds::Get(unit); }
    int MediationCalls(const char* name) const { return mediation->CallLog().Count(name); }
    int NetworkCalls(const char* name) const { return network->CallLog().Count(name); }

    // How both services counted one step: the attribution twin, then the analytics event.
    static Strings Step(const std::string& step, const std::string& placement) {
        // The texts must match the log entries' own format exactly. For step "x" at placement
        // "home" they are "SendEvent(af_x)" and "LogEvent(x, placement=home, error=)", with
        // attribution first because the order in the list counts.
        return {"SendEvent(af_" + step + ")", "LogEvent(" + step + ", placement=" + placement + ", error=)"};
    }
    static Strings Steps(std::initializer_list<const char*> names, const std::string& placement) {
        // Each name adds two lines, so three names give six, in the order given.
        Strings out;
        for (const char* name : names)
            for (auto& line : Step(name, placement)) out.push_back(line);
        return out;
    }

    std::shared_ptr<engine::MediationStandIn> mediation;
    std::shared_ptr<engine::MobileAdsStandIn> network;
    std::shared_ptr<engine::AnalyticsStandIn> analytics;
    std::shared_ptr<engine::AttributionStandIn> attribution;
    // These three point into the loaded asset and scene and are not owned. StartApp sets them
    // anew, so copies a test took before RestartApp must not be used afterwards.
    RemoteVariableInfoSO* remote = nullptr;
    AdsManager* ads = nullptr;
    AdmobManager* admob = nullptr;
    // Every analytics step as the two services saw it, in order.
    Strings steps;
};
