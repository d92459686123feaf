#pragma once
// Test fixture: the shipped remote defaults, the remote-configuration stand-in and the control
// on a "Services" object, with app restarts over the same data folder.
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/StaticReset.h"
#include "engine/loop/Engine.h"
#include "engine/object/Documents.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/sdk/RemoteConfig.h"
#include "engine/sdk/RemoteConfigStandIn.h"
#include "engine/store/SaveStore.h"
#include "engine/testkit/EngineTest.h"
#include "services/analytics/FirebaseInitialize.h"
#include "services/remoteconfig/RemoteConfigControl.h"
#include "services/remoteconfig/testkit/Unboxed.h"

class RemoteConfigTest : public engine::EngineTest {
protected:
    static constexpr const char* kAssetName = "RemoteVariableInfoSO";

    void SetUp() override {
        EngineTest::SetUp();
        StartApp();
    }

    // The asset as the app ships it.
    static nlohmann::json ShippedAsset() {
        std::ifstream in(std::string(RINGLET_SOURCE_DIR) + "/assets/remote/RemoteVariableInfoSO.json");
        std::stringstream text;
        text << in.rdbuf();
        return nlohmann::json::parse(text.str());
    }
    // Its records, as the document gives them.
    static nlohmann::json ShippedRecords() { return ShippedAsset().at("fields").at("_remoteVariableInfos"); }
    // An asset of these records under kAssetName.
    static nlohmann::json AssetOf(nlohmann::json records) {
        return {{"type", "RemoteVariableInfoSO"}, {"name", kAssetName}, {"fields", {{"_remoteVariableInfos", records}}}};
    }

    // One start of the app: the asset, a remote-configuration service that knows nothing yet,
    // and the control created over the data folder as it stands.
    void StartApp(const nlohmann::json& assetDocument = ShippedAsset()) {
        asset = dynamic_cast<RemoteVariableInfoSO*>(
            engine::Documents::LoadAssets({{"remote/RemoteVariableInfoSO.json", assetDocument}}).at(0));
        InstallService(std::make_shared<engine::RemoteConfigStandIn>(ServiceSettings()));
        CreateControl();
    }
    // The app ends and starts again: only the data folder is left.
    void RestartApp(const nlohmann::json& assetDocument = ShippedAsset()) {
        engine::Engine::Reset();
        engine::StaticReset::RunAll();
        Restart();
        engine::Engine::Boot();
        StartApp(assetDocument);
    }

    static engine::RemoteConfigSettings ServiceSettings() {
        engine::RemoteConfigSettings settings;
        settings.fetch = engine::RemoteConfigFetchScript::Success(engine::SdkDelay::Seconds(0.5));
        return settings;
    }
    void InstallService(std::shared_ptr<engine::RemoteConfigStandIn> standIn) {
        service = std::move(standIn);
        engine::RemoteConfig::Set(service);
    }
    void CreateControl() {
        engine::Documents::LoadScene(
            {{"objects",
              {{{"name", "Services"},
                {"components",
                 {{{"type", "RemoteConfigControl"}, {"fields", {{"_remoteVariableInfoSO", {{"asset", kAssetName}}}}}}}}}}}},
            *engine::World::Get().ActiveScene(), "services");
        control = RemoteConfigControl::Instance();
        ASSERT_NE(control, nullptr);
    }

    // The analytics service reports ready; the fetch then runs its course.
    void ReadyAndSettle() {
        FirebaseInitialize::OnInitDone.Invoke();
        Run(3.0);
    }
    // One fetch that ends so, from readiness to its end.
    void FetchEnding(engine::RemoteConfigFetchScript script) {
        service->ScriptFetch(std::move(script));
        ReadyAndSettle();
    }

    // The default a record of an asset document declares for its own type.
    static nlohmann::json ShippedDefault(const nlohmann::json& record) {
        static const char* const fields[] = {"DefaultValueBoolean", "DefaultValueDouble", "DefaultValueLong",
                                             "DefaultValueString"};
        return record.at(fields[record.at("TypeVariable").get<int>()]);
    }

    // Every log line, all levels, in order.
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (const auto& entry : Logged().Entries()) lines.push_back(entry.text);
        return lines;
    }
    // What saves.json holds under "RemoteVariable_" + key (null when nothing), read afresh.
    nlohmann::json Cached(const std::string& key) const {
        engine::SaveStore fresh(GetDataFolder());
        return fresh.Load<nlohmann::json>("RemoteVariable_" + key, nullptr);
    }
    // The keys of saves.json that hold remote variables.
    std::vector<std::string> CachedKeys() const {
        std::vector<std::string> keys;
        std::ifstream in(GetDataFolder() / engine::SaveStore::kFileName);
        if (!in) return keys;
        const nlohmann::json saves = nlohmann::json::parse(in);
        for (auto& [key, value] : saves.items())
            if (key.rfind("RemoteVariable_", 0) == 0) keys.push_back(key);
        return keys;
    }
    std::string SaveFileText() const {
        std::ifstream in(GetDataFolder() / engine::SaveStore::kFileName);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    RemoteVariableInfoSO* asset = nullptr;
    std::shared_ptr<engine::RemoteConfigStandIn> service;
    RemoteConfigControl* control = nullptr;
};
