#pragma once
// Test fixture: the app-open side of the managers scene (the ads manager, the app-open manager
// and the loading screen) over the remote configuration and the second-network stand-in, with
// the game scene running.
#include <algorithm>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/loop/Engine.h"
#include "engine/object/Documents.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/sdk/MobileAdsSdk.h"
#include "engine/sdk/MobileAdsStandIn.h"
#include "engine/store/SaveStore.h"
#include "foundation/core/Static.h"
#include "services/ads/AdmobAOAManager.h"
#include "services/ads/AdsManager.h"
#include "services/remoteconfig/testkit/RemoteConfigTest.h"

class AppOpenSceneTest : public RemoteConfigTest {
protected:
    static constexpr const char* kUnit = "test-open-unit";
    static constexpr double kPauseToShowSeconds = 10;
    static constexpr double kCappingSeconds = 60;

    void SetUp() override {
        RemoteConfigTest::SetUp();
        SetRemote("open_ad_on_off", true);
        SetRemote("open_ad_ingame_on_off", true);
        SetRemote("open_ad_capping_time", static_cast<std::int64_t>(kCappingSeconds));
        SetRemote("time_pause_to_show_AOA", static_cast<std::int64_t>(kPauseToShowSeconds));
        SetRemote("OPEN_AD_UNIT_ID", std::string(kUnit));

        engine::MobileAdsSettings settings;
        settings.load = engine::MobileAdsLoadScript::Loaded(engine::SdkDelay::Seconds(1.0));
        network = std::make_shared<engine::MobileAdsStandIn>(settings);
        engine::MobileAdsSdk::Set(network);

        engine::Documents::LoadScene(nlohmann::json::parse(R"({"objects": [
          {"name": "LoadingCanvas", "rect": true, "components": [{"type": "engine.ui.Canvas"}], "children": [
            {"name": "LoadingScreenManager", "components": [{"type": "LoadingScreenManager", "fields": {
              "loadingInterface": {"ref": 10}, "_progressLoading": {"ref": 12}}}]},
            {"name": "LoadingScreen", "id": 10, "active": false, "rect": true, "children": [
              {"name": "Bar", "rect": true, "components": [{"type": "engine.ui.Image", "id": 12}]}]}]},
          {"name": "AdsManager", "components": [{"type": "AdsManager"}]},
          {"name": "AdmobAOAManager", "components": [{"type": "AdmobAOAManager"}]}]})"),
                                     *engine::World::Get().ActiveScene(), "managers");
        Frame();  // the managers start
        ads = AdsManager::Instance();
        appOpen = AdmobAOAManager::I();
        ASSERT_NE(ads, nullptr);
        ASSERT_NE(appOpen, nullptr);
        Static::IsInGame = true;
    }

    // The current value of a remote variable, as a fetch would leave it.
    void SetRemote(const std::string& key, const nlohmann::json& value) {
        for (RemoteVariableInfo& record : asset->RemoteVariableInfos()) {
            if (record.Name != key) continue;
            if (value.is_boolean()) record.ValueBoolean = value.get<bool>();
            else if (value.is_number_integer()) record.ValueLong = value.get<std::int64_t>();
            else if (value.is_null()) record.ValueString.reset();
            else record.ValueString = value.get<std::string>();
            return;
        }
        FAIL() << "no remote variable " << key;
    }

    // The second network's start hands over to the app-open manager; frames until its answer.
    void LoadAdAndWait() {
        const int answers = network->CallLog().Count("LoadAppOpenDone");
        appOpen->LoadAd();
        ASSERT_TRUE(RunUntil([&] { return network->CallLog().Count("LoadAppOpenDone") > answers; }));
    }

    // The app goes to the background and comes back `seconds` later (the last 0.25 s are the
    // frame that delivers the return).
    void ReturnAfter(double seconds) {
        engine::Engine::Background(seconds - 0.25);
        Frame(0.25);
    }

    bool LoadingShown() const { return engine::SceneObject::Find("LoadingScreen") != nullptr; }
    int Count(const std::string& text) {
        auto texts = Logged().Texts(engine::LogLevel::Info);
        return static_cast<int>(std::count(texts.begin(), texts.end(), text));
    }
    int Shows() { return Count("Showing app open ad."); }
    int Loads() const { return network->CallLog().Count("LoadAppOpen"); }
    static engine::DateTime UtcNow() { return engine::Clock::Get().UtcNow(); }

    // The ads manager's stored values are its own; these answer whether it reads them back.
    // Stores the value and answers whether the ads manager reads it back.
    bool StoreStarts(int count) {
        engine::SaveStore::Current().Save("CountOpenGame", count);
        return ads->CountOpenGame() == count;
    }
    bool StoreRemoveAds() {
        engine::SaveStore::Current().Save("IsRemoveAds", true);
        return ads->IsRemoveAds();
    }

    std::shared_ptr<engine::MobileAdsStandIn> network;
    AdsManager* ads = nullptr;
    AdmobAOAManager* appOpen = nullptr;
};
