#pragma once
// Test fixture: the app's shipped documents started from the loading scene, as the host starts
// them, over stand-ins of the ad networks and services whose answers the tests choose. The
// medium rectangle beside the birth-year pop-up is a recording one. Helpers run game time and
// keep every text the loading screen showed, with the game time it appeared at.
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/object/World.h"
#include "engine/sdk/MobileAdsSdk.h"
#include "engine/sdk/MobileAdsStandIn.h"
#include "engine/sdk/RemoteConfig.h"
#include "engine/sdk/RemoteConfigStandIn.h"
#include "engine/store/SaveStore.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDriver.h"
#include "phone/menu/MenuController.h"
#include "phone/menu/UIPopupAgeSelect.h"
#include "services/ads/AdsManager.h"
#include "phone/menu/testkit/ShippedAppTest.h"
#include "services/analytics/Bootstrapper3rd.h"

class LoadingSceneTest : public ShippedAppTest {
protected:
    // One text as it appeared, at game seconds since the loading scene started.
    struct Shown {
        double at;
        std::string text;
    };

    void SetUp() override {
        ShippedAppTest::SetUp();
        engine::ui::Screen::SetSafeArea({0, 100, 1080, 1800});
    }
    void TearDown() override {
        engine::RemoteConfig::Reset();
        ShippedAppTest::TearDown();
    }

    struct Start {
        // The second network's interstitial fills, or never does.
        bool interstitialFills = true;
        // The mediation network's formats fill (the medium rectangle among them), or never do.
        bool mediationFills = true;
        // Values (texts by key) the remote server holds above the shipped defaults.
        std::map<std::string, std::string> remoteValues;
    };
    void StartApp() { StartApp(Start()); }
    void StartApp(const Start& start) {
        engine::Settings::Set("privacyUrl", kPrivacyUrl);
        engine::MobileAdsSettings network;
        if (!start.interstitialFills) network.load = engine::MobileAdsLoadScript::Failed();
        mobileAds = std::make_shared<engine::MobileAdsStandIn>(network);
        engine::MobileAdsSdk::Set(mobileAds);
        auto remote = std::make_shared<engine::RemoteConfigStandIn>();
        for (const auto& [key, text] : start.remoteValues) remote->SetServerValue(key, text);
        engine::RemoteConfig::Set(remote);
        engine::MediationSettings mediationSettings;
        if (!start.mediationFills) mediationSettings.load = engine::MediationLoadScript::Failed();
        InstallServicesAndLoadDocuments(mediationSettings);
        Bootstrapper3rd::Execute();
        ASSERT_TRUE(engine::BuildList::MoveToFront("Loading"));
        engine::SceneLoading::LoadAsync(0);
        ASSERT_TRUE(RunUntil([] { return Status() && !Status()->GetText().empty(); }, 60)) << "the loading scene did not start";
        _start = engine::Time::GameTimeExact();
        Record();
    }
    // As if an earlier launch had shown the pop-up.
    static void MarkShownBefore() { engine::SaveStore::Current().Save<bool>(MenuController::kFirstTimeKey, true); }

    static double Elapsed(double start) { return engine::Time::GameTimeExact() - start; }
    double Now() const { return Elapsed(_start); }
    // Frames until `seconds` of game time since the start have passed (real time may pass while
    // the ads start-up holds game time), keeping every text change.
    void RunTo(double seconds) {
        for (int frames = 0; Now() < seconds - 1e-9 && frames < 60 * 300; ++frames) {
            Frame();
            Record();
        }
    }

    static engine::ui::Text* TextAt(const std::string& path) {
        engine::SceneObject* go = At(path);
        return go ? go->GetComponent<engine::ui::Text>() : nullptr;
    }
    static engine::ui::Text* Status() { return TextAt("MenuCanvas/TopBar"); }
    static engine::ui::Text* Title() { return TextAt("MenuCanvas/PopupLoading/Title"); }
    static engine::ui::Text* Description() { return TextAt("MenuCanvas/PopupLoading/Description"); }
    static engine::SceneObject* Popup() { return At("MenuCanvas/PopupAgeSelect"); }
    static engine::SceneObject* LoadingView() { return At("MenuCanvas/PopupLoading"); }
    static engine::SceneObject* Buttons() { return At("MenuCanvas/PopupAgeSelect/Buttons"); }
    static bool IsShown(engine::SceneObject* go) { return go && go->IsActiveInTree(); }
    static UIPopupAgeSelect* AgeSelect() { return Popup() ? Popup()->GetComponent<UIPopupAgeSelect>() : nullptr; }
    // The mediation medium rectangle beside the pop-up; none until it was created.
    const engine::MediationViewState* Rectangle() const { return mediation->View(AdsManager::MrecAdUnitId()); }
    bool RectangleShows() const { return Rectangle() && Rectangle()->visible; }
    static bool StoredFirstTime() { return engine::SaveStore::Current().Load<bool>(MenuController::kFirstTimeKey, false); }

    // A tap as the user makes it, through the scene's own wiring.
    void Tap(const std::string& path) {
        engine::ui::UIDriver driver;
        auto result = driver.Click("MenuCanvas/PopupAgeSelect/" + path);
        ASSERT_TRUE(result) << path << ": " << result.message;
        Record();
    }

    static bool GameSceneIsActive() {
        return engine::World::Get().ActiveScene() && engine::World::Get().ActiveScene()->GetName() == "Game";
    }
    static bool LoadingSceneIsLoaded() { return engine::SceneLoading::GetSceneByName("Loading").IsValid(); }
    // When the game scene was asked for: the loading scene's unload follows the request at once.
    double GameRequestedAt() const { return _gameRequestedAt; }

    // App-open ads of the second network that opened.
    int AppOpenShows() const {
        int shows = 0;
        for (auto& entry : mobileAds->CallLog().Entries())
            shows += entry.name == "OnAdFullScreenContentOpened" && !entry.args.empty() && entry.args[0] == "AppOpen";
        return shows;
    }
    bool InterstitialAskedFor() const {
        for (auto& event : Events())
            if (event.find("call_show(placement=FirsLoad") != std::string::npos) return true;
        return false;
    }
    static std::vector<std::string> TextsOf(const std::vector<Shown>& shown) {
        std::vector<std::string> texts;
        for (auto& s : shown) texts.push_back(s.text);
        return texts;
    }
    // The texts that appeared from `from` seconds on.
    static std::vector<Shown> From(const std::vector<Shown>& shown, double from) {
        std::vector<Shown> out;
        for (auto& s : shown)
            if (s.at >= from - 1e-9) out.push_back(s);
        return out;
    }
    // Each expected text at its time, within two frames.
    static void ExpectTimeline(const std::vector<Shown>& seen, const std::vector<Shown>& expected) {
        ASSERT_EQ(TextsOf(seen), TextsOf(expected));
        for (std::size_t i = 0; i < seen.size(); ++i)
            EXPECT_NEAR(seen[i].at, expected[i].at, 2.0 / 60) << seen[i].text;
    }

    static constexpr const char* kPrivacyUrl = "https://ringlet.invalid/test-privacy";
    std::shared_ptr<engine::MobileAdsStandIn> mobileAds;
    std::vector<Shown> statuses, titles, descriptions;

private:
    void Record() {
        if (_gameRequestedAt < 0 && _start >= 0 && !LoadingSceneIsLoaded()) _gameRequestedAt = Now();
        Keep(statuses, Status());
        Keep(titles, Title());
        Keep(descriptions, Description());
    }
    void Keep(std::vector<Shown>& list, engine::ui::Text* text) {
        if (!text) return;
        if (list.empty() || list.back().text != text->GetText()) list.push_back({Now(), text->GetText()});
    }

    double _start = -1;
    double _gameRequestedAt = -1;
};
