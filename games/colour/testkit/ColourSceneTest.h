#pragma once
// Test fixture: the app's shipped assets with the persistent managers and the game scene loaded,
// the colour rounds' videos in the footage catalogue as the app ships them, and helpers that play the colour screen as a user does.
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/device/Haptics.h"
#include "engine/media/FootageCatalog.h"
#include "engine/object/PackedResources.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/SceneLoading.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/AnalyticsStandIn.h"
#include "engine/sdk/MediationSdk.h"
#include "engine/sdk/MediationStandIn.h"
#include "engine/testkit/EngineTest.h"
#include "engine/ui/UIHierarchy.h"
#include "foundation/persistence/DataManager.h"
#include "foundation/persistence/GamePlayManager.h"
#include "foundation/ui/UIController.h"
#include "games/colour/PanelColorGameplay.h"
#include "games/colour/SubPanelGCLose.h"
#include "games/colour/SubPanelGCWin.h"
#include "phone/characters/Contants.h"
#include "services/ads/AdUnitIds.h"
#include "services/ads/AdsManager.h"
#include "services/ads/MrecAdsLoader.h"
#include "services/ads/MrecBannerController.h"
#include "services/analytics/Bootstrapper3rd.h"
#include "services/rating/RateManager.h"

class ColourSceneTest : public engine::EngineTest {
protected:
    using Status = GuessColorData::StatusType;
    using Statuses = std::vector<Status>;

    void SetUp() override {
        EngineTest::SetUp();
        // The settings give only the name of the environment variable that holds the attribution
        // key; the variable itself is set just below. The host ends in a reserved name that never
        // resolves, so no clip can come from a real server.
        engine::Settings::Replace({{"footageBaseUrl", "https://footage.example.invalid/colour-test/"},
                                   {"attribution", {{"devKeyEnv", "RINGLET_COLOUR_TEST_ATTRIBUTION_KEY"}}}});
        ::setenv("RINGLET_COLOUR_TEST_ATTRIBUTION_KEY", "colour-test-key", 1);
        engine::AssetFolder::Load(std::string(RINGLET_SOURCE_DIR) + "/assets");
        AddShippedFootage();
        LoadGameScene();
    }
    // The catalogues, build list and SDK are engine-wide, so what one test loaded would otherwise
    // still be there for the next; the base fixture is torn down last.
    void TearDown() override {
        engine::FootageCatalog::Clear();
        engine::BuildList::Clear();
        engine::PackedResources::Clear();
        engine::AnalyticsSdk::Reset();
        EngineTest::TearDown();
    }

    // Every clip of the colour catalogue under the footage base address, for its length.
    static void AddShippedFootage() {
        std::ifstream in(std::string(RINGLET_SOURCE_DIR) + "/assets/footage/colour.json");
        // A missing or malformed file makes parse throw, and a missing key makes at() throw, so
        // the test fails here instead of running with an incomplete catalogue.
        const nlohmann::json doc = nlohmann::json::parse(in);
        for (const auto& [name, clip] : doc.at("clips").items()) {
            engine::Footage footage;
            footage.duration = clip.at("seconds").get<double>();
            footage.width = clip.at("width").get<int>();
            footage.height = clip.at("height").get<int>();
            engine::FootageCatalog::Add(Contants::RootUrl() + name, footage);
        }
    }

    // Runs last in SetUp because a failed ASSERT leaves only this function. GoogleTest then skips
    // the test body, so tests can use screen, data, win and lose without null checks.
    void LoadGameScene() {
        analytics = std::make_shared<engine::AnalyticsStandIn>();
        engine::AnalyticsSdk::Set(analytics);
        engine::MediationSettings mediationSettings;
        mediationSettings.sdkKey = "colour-test-key";
        mediation = std::make_shared<engine::MediationStandIn>(mediationSettings);
        engine::MediationSdk::Set(mediation);
        Bootstrapper3rd::Execute();
        engine::SceneLoading::LoadScene("PersistentManagers");
        ASSERT_TRUE(RunUntil([] { return engine::SceneLoading::GetSceneByName("PersistentManagers").IsValid(); }, 10));
        // Additive keeps the persistent managers loaded beside the game scene.
        engine::SceneLoading::LoadScene("Game", engine::SceneLoadMode::Additive);
        ASSERT_TRUE(RunUntil([] { return engine::SceneLoading::GetSceneByName("Game").IsValid(); }, 10));
        engine::SceneLoading::SetActiveScene(engine::SceneLoading::GetSceneByName("Game"));
        // Game time stands still while the ads start-up gathers consent, as at every start.
        ASSERT_TRUE(RunUntil([] { return engine::Time::Scale() > 0; }, 60 * 40));
        // An error of any kind during start-up fails the test, but a warning does so only if its
        // text contains "Color".
        EXPECT_EQ(Logged().Texts(engine::LogLevel::Error), std::vector<std::string>{});
        for (const std::string& warning : Logged().Texts(engine::LogLevel::Warning))
            EXPECT_EQ(warning.find("Color"), std::string::npos) << warning;
        Run(2);  // a rewarded ad has loaded
        screen = UIController::I() ? UIController::I()->Get<PanelColorGameplay>() : nullptr;
        data = DataManager::I();
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(data, nullptr);
        win = At("Canvas/PanelColorGameplay/WinView")->GetComponent<SubPanelGCWin>();
        lose = At("Canvas/PanelColorGameplay/LoseView")->GetComponent<SubPanelGCLose>();
        ASSERT_NE(win, nullptr);
        ASSERT_NE(lose, nullptr);
        // The play log is emptied while the haptics keep their list and only its length is noted;
        // either way start-up does not count in Plays or Haptics.
        engine::AudioSource::ClearPlayLog();
        hapticsBefore = engine::Haptics::Calls().size();
    }

    static engine::SceneObject* At(const std::string& path) { return engine::ui::UIHierarchy::FindByPath(path); }

    // Returns a reference into the live save data, so a test can prepare a state before Open and
    // read the result afterwards.
    GuessColorData& Record() { return data->SaveData().GuessColorData; }
    // A manager that does not exist reads as nothing shown.
    static bool CentreRectangleShown() { return MrecAdsLoader::I() && MrecAdsLoader::I()->IsMrecShow(); }
    static bool BottomZoneShown() { return MrecBannerController::I() && MrecBannerController::I()->IsShow(); }
    // The centre rectangle stands at the point computed for the result views.
    bool CentreRectangleAtResultPoint() const {
        const engine::MediationViewState* view = mediation->View(AdsManager::MrecAdUnitId());
        return view && view->hasCustomPosition;
    }
    UIColorAnswer* Answers() const { return screen->ColorAnswer(); }
    GuessColorVideo* Video() const { return screen->Video(); }

    // What the home screen does; then the round video loads and stands at the level.
    void Open() {
        UIController::I()->Show<PanelColorGameplay>();
        WaitForLevel();
    }
    // "Not playing" alone would also hold before the video has started, so the wait asks for
    // loaded and prepared too. A timeout records a fatal failure but returns only from this
    // helper; the calling test goes on unless it checks for that.
    void WaitForLevel() {
        ASSERT_TRUE(RunUntil([this] {
            auto* player = Video()->Player();
            return !Video()->IsLoading() && player->IsPrepared() && !player->IsPlaying();
        })) << "the round video never stood at its level";
    }

    // Gives the first matching button, or -1 if there is none, which Pick turns into a test
    // failure.
    int RightButton() const {
        for (int i = 0; i < static_cast<int>(Answers()->ColorButtons().size()); ++i)
            if (Answers()->IsCorrect(i)) return i;
        return -1;
    }
    int WrongButton() const {
        // A hidden button is passed over, since a user could not tap it.
        for (int i = 0; i < static_cast<int>(Answers()->ColorButtons().size()); ++i)
            if (!Answers()->IsCorrect(i) && Answers()->ColorButtons()[static_cast<std::size_t>(i)]->Owner()->IsActiveSelf())
                return i;
        return -1;
    }
    // A tap on a colour button.
    void Pick(int index) {
        ASSERT_GE(index, 0);
        // Presses the UI button instead of calling Select_OnClick, so the scene's wiring is tested
        // as well.
        Answers()->ColorButtons()[static_cast<std::size_t>(index)]->GetButton()->Press();
    }
    // Taps the named button under the colour screen.
    void Tap(const std::string& path) {
        auto* go = At("Canvas/PanelColorGameplay/" + path);
        ASSERT_NE(go, nullptr) << path;
        go->GetComponent<engine::ui::Button>()->Press();
    }
    bool ButtonInteractable(const std::string& path) {
        return At("Canvas/PanelColorGameplay/" + path)->GetComponent<engine::ui::Button>()->Interactable();
    }
    static bool Shown(const std::string& path) { return At("Canvas/PanelColorGameplay/" + path)->IsActiveInTree(); }

    // Frames until a result view is open.
    bool RunUntilResult(int maxFrames = 60 * 30) {
        return RunUntil([this] { return win->IsShow() || lose->IsShow(); }, maxFrames);
    }

    static int Plays(const std::string& clip) {
        int count = 0;
        // The comparison adds one for each play of the named clip and zero for the others.
        for (auto& record : engine::AudioSource::PlayLog()) count += record.clip == clip;
        return count;
    }
    // Haptics since the scene was ready.
    int Haptics(engine::HapticPreset preset) const {
        int count = 0;
        const auto calls = engine::Haptics::Calls();
        // With three calls before the scene was ready and five now, only entries 3 and 4 are
        // looked at.
        for (std::size_t i = hapticsBefore; i < calls.size(); ++i) count += calls[i].preset == preset;
        return count;
    }
    // The button and item events sent, as "Name(param=value)".
    std::vector<std::string> ScreenEvents() const {
        std::vector<std::string> sent;
        for (auto& event : analytics->Events())
            if (event.name == "ButtonClick" || event.name == "Use_Item") sent.push_back(event.ToString());
        return sent;
    }

    // Shared with the SDK front ends, so a test sees here what the app sent or showed.
    std::shared_ptr<engine::AnalyticsStandIn> analytics;
    std::shared_ptr<engine::MediationStandIn> mediation;
    // Not owned: these point at objects of the loaded scenes and the managers.
    PanelColorGameplay* screen = nullptr;
    DataManager* data = nullptr;
    SubPanelGCWin* win = nullptr;
    SubPanelGCLose* lose = nullptr;
    std::size_t hapticsBefore = 0;
};
