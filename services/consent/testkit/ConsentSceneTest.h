#pragma once
// Test fixture: the consent and ad-network start-up of the managers scene, wired as the app's
// scene document wires it, over the consent and second-network stand-ins.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/object/Documents.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/sdk/ConsentService.h"
#include "engine/sdk/ConsentStandIn.h"
#include "engine/sdk/MobileAdsSdk.h"
#include "engine/sdk/MobileAdsStandIn.h"
#include "engine/testkit/EngineTest.h"
#include "services/consent/GoogleMobileAdsConsentController.h"
#include "services/consent/GoogleMobileAdsController.h"

class ConsentSceneTest : public engine::EngineTest {
protected:
    using Controller = Zorvat::GoogleMobileAds::GoogleMobileAdsController;
    using ConsentController = Zorvat::GoogleMobileAds::GoogleMobileAdsConsentController;

    // Every consent answer comes this long after it was asked for, in real time.
    static constexpr double kConsentAnswerSeconds = 0.3;

    void SetUp() override {
        EngineTest::SetUp();
        UseConsent(engine::ConsentScenario::NotRequired);
        engine::MobileAdsSettings settings;
        settings.initialize = engine::MobileAdsInitScript::Started(engine::SdkDelay::Frames(1));
        network = std::make_shared<engine::MobileAdsStandIn>(settings);
        engine::MobileAdsSdk::Set(network);
    }

    void UseConsent(engine::ConsentScenario scenario) {
        engine::ConsentSettings settings;
        settings.scenario = scenario;
        settings.delay = engine::SdkDelay::Seconds(kConsentAnswerSeconds);
        consent = std::make_shared<engine::ConsentStandIn>(settings);
        engine::ConsentService::Set(consent);
    }

    // The ads managers and the two start-up components; their Start runs in the next frame.
    // Without the consent controller the start-up finds its field empty.
    void LoadStartUp(bool withConsentController = true) {
        nlohmann::json objects = nlohmann::json::array({
            {{"name", "AdsManager"}, {"components", {{{"type", "AdsManager"}}}}},
            {{"name", "AdmobManager"}, {"components", {{{"type", "AdmobManager"}}}}},
        });
        nlohmann::json startUp = {{"type", "Zorvat.GoogleMobileAds.GoogleMobileAdsController"}};
        if (withConsentController) {
            objects.push_back({{"name", "GoogleMobileAdsConsentController"},
                               {"components", {{{"type", "Zorvat.GoogleMobileAds.GoogleMobileAdsConsentController"},
                                                {"id", 1}}}}});
            startUp["fields"] = {{"_consentController", {{"ref", 1}}}};
        }
        objects.push_back({{"name", "GoogleMobileAdsController"}, {"components", {startUp}}});
        engine::Documents::LoadScene({{"objects", objects}}, *engine::World::Get().ActiveScene(), "startUp");
    }

    // Frames until the consent service has given its n-th answer (update or form).
    void RunUntilConsentAnswers(int n = 1) {
        ASSERT_TRUE(RunUntil([&] {
            return consent->CallLog().Count("UpdateDone") + consent->CallLog().Count("ConsentFormDone") +
                       consent->CallLog().Count("PrivacyOptionsFormDone") >=
                   n;
        }));
    }

    int NetworkStarts() const { return network->CallLog().Count("Initialize"); }
    std::vector<std::string> Infos() { return Logged().Texts(engine::LogLevel::Info); }
    std::vector<std::string> Errors() { return Logged().Texts(engine::LogLevel::Error); }

    std::shared_ptr<engine::ConsentStandIn> consent;
    std::shared_ptr<engine::MobileAdsStandIn> network;
};
