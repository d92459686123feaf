#pragma once
// Test fixture: the rating pop-up as the game scene ships it, over the shipped remote defaults,
// with a scriptable store review, a known store page and the two ad zone controllers, both
// showing when a test starts.
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Settings.h"
#include "engine/device/AppEnvironment.h"
#include "engine/object/Documents.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/sdk/ReviewService.h"
#include "engine/sdk/ReviewStandIn.h"
#include "engine/ui/UIDriver.h"
#include "services/ads/MrecAdsLoader.h"
#include "services/ads/MrecBannerController.h"
#include "services/rating/RateManager.h"
#include "services/remoteconfig/testkit/RemoteConfigTest.h"

class RatePopupTest : public RemoteConfigTest {
protected:
    static constexpr const char* kStoreUrl = "https://store.test/apps/details";
    static constexpr const char* kPackageId = "com.example.rate";
    static constexpr const char* kRoot = "RatePopup";

    void SetUp() override {
        RemoteConfigTest::SetUp();
        // The application's state is not among the statics the engine test puts back: what
        // earlier tests opened would show here.
        const auto dataFolder = engine::AppEnvironment::DataFolder();
        engine::AppEnvironment::Reset();
        engine::AppEnvironment::SetDataFolder(dataFolder);
        engine::Settings::Set("storeUrl", kStoreUrl);
        engine::AppEnvironment::SetIdentifier(kPackageId);
        review = std::make_shared<engine::ReviewStandIn>();
        engine::ReviewService::Set(review);
    }

    void TearDown() override {
        engine::AppEnvironment::Reset();
        RemoteConfigTest::TearDown();
    }

    // The pop-up's entry of the game scene document.
    static nlohmann::json ShippedPopup() {
        std::ifstream in(std::string(RINGLET_SOURCE_DIR) + "/assets/scenes/Game.json");
        const nlohmann::json scene = nlohmann::json::parse(in);
        for (const auto& object : scene.at("objects"))
            if (object.value("name", "") == kRoot) return object;
        return nullptr;
    }

    // The pop-up comes up in the scene and starts (its advance review request goes out).
    void LoadPopup() {
        engine::Documents::LoadScene({{"objects", nlohmann::json::array({ShippedPopup()})}},
                                     *engine::World::Get().ActiveScene(), "rate");
        Frame();
        popup = KX::Rate::RateManager::I();
        ASSERT_NE(popup, nullptr);
        LoadAdZones();
    }

    // The bottom zone asked for by a screen and the centre rectangle shown by its own check; a
    // reloaded pop-up finds them there already.
    void LoadAdZones() {
        if (MrecBannerController::I()) {
            bottom->ShowSmallBanner();
            centre->Show(false);
            return;
        }
        const nlohmann::json zones = {{"name", "AdZones"},
                                      {"components", {{{"type", "MrecBannerController"}}, {{"type", "MrecAdsLoader"}}}}};
        engine::Documents::LoadScene({{"objects", nlohmann::json::array({zones})}}, *engine::World::Get().ActiveScene(),
                                     "zones");
        Frame();
        bottom = MrecBannerController::I();
        centre = MrecAdsLoader::I();
        ASSERT_NE(bottom, nullptr);
        ASSERT_NE(centre, nullptr);
        bottom->ShowSmallBanner();
        ASSERT_TRUE(bottom->IsShow());
        ASSERT_TRUE(centre->IsMrecShow());
    }

    // Shows the pop-up and lets it come in completely.
    void ShowAndSettle() {
        popup->CheckShowRate();
        Run(0.5);
    }

    // An object of the pop-up by its path under the root, active or not.
    engine::SceneObject* Object(const std::string& path) const {
        engine::Transform* t = popup->GetTransform()->Find(path);
        return t ? t->Owner() : nullptr;
    }
    bool CanvasOn() const { return popup->GetComponent<engine::ui::Canvas>()->Enabled(); }
    engine::ui::UIResult Click(const std::string& path) { return driver.Click(std::string(kRoot) + "/" + path); }
    static std::string Star(int value) { return "Container/StarRow/Star" + std::to_string(value + 1); }

    std::shared_ptr<engine::ReviewStandIn> review;
    MrecBannerController* bottom = nullptr;
    MrecAdsLoader* centre = nullptr;
    engine::ui::UIDriver driver;
    KX::Rate::RateManager* popup = nullptr;
};
