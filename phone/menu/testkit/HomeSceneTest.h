#pragma once
// Test fixture: the app's shipped managers and game scene, as the host loads them after the
// start scene, with stand-ins for the two game screens that other libraries own (registered
// under their type names), the services over stand-ins, and helpers that read what the home
// screen and the settings host play, send and show.
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/device/Haptics.h"
#include "engine/object/Documents.h"
#include "engine/object/World.h"
#include "engine/ui/UIDriver.h"
#include "foundation/audio/SoundSO.h"
#include "foundation/persistence/DataManager.h"
#include "foundation/persistence/GamePlayManager.h"
#include "foundation/ui/UIController.h"
#include "phone/menu/PanelHome.h"
#include "phone/menu/PanelSetting.h"
#include "phone/menu/testkit/ShippedAppTest.h"
#include "services/analytics/Bootstrapper3rd.h"

// The game screens as the registry sees them: panels under the type names of the real ones.
class QuizScreenStandIn : public PanelBase {
    RINGLET_TYPE(QuizScreenStandIn, PanelBase)
};
class ColourScreenStandIn : public PanelBase {
    RINGLET_TYPE(ColourScreenStandIn, PanelBase)
};

class HomeSceneTest : public ShippedAppTest {
protected:
    void SetUp() override {
        ShippedAppTest::SetUp();
        InstallServicesAndLoadDocuments();
        AddGameScreenStandIns();
        Bootstrapper3rd::Execute();
        engine::SceneLoading::LoadScene("PersistentManagers");
        ASSERT_TRUE(RunUntil([] { return engine::SceneLoading::GetSceneByName("PersistentManagers").IsValid(); }, 10));
        ASSERT_TRUE(RunUntil([] { return DataManager::I() != nullptr; }, 10));
        BeforeGameScene();
        engine::AudioSource::ClearPlayLog();
        engine::SceneLoading::LoadScene("Game", engine::SceneLoadMode::Additive);
        ASSERT_TRUE(RunUntil([] { return engine::SceneLoading::GetSceneByName("Game").IsValid(); }, 10));
        engine::SceneLoading::SetActiveScene(engine::SceneLoading::GetSceneByName("Game"));
        // Game time stands still while the ads start-up gathers consent, as at every start.
        ASSERT_TRUE(RunUntil([] { return engine::Time::Scale() > 0; }, 60 * 40));
        home = UIController::I() ? UIController::I()->Get<PanelHome>() : nullptr;
        setting = UIController::I() ? UIController::I()->Get<PanelSetting>() : nullptr;
        ASSERT_NE(home, nullptr);
        ASSERT_NE(setting, nullptr);
        Run(0.5);  // every panel's first show or hide has run out
    }
    // Runs between the managers scene and the game scene.
    virtual void BeforeGameScene() {}

    void Tap(const std::string& path) {
        engine::ui::UIDriver driver;
        auto result = driver.Click(path);
        ASSERT_TRUE(result) << path << ": " << result.message;
    }
    template <class T>
    static T* Screen() {
        return UIController::I()->Get<T>();
    }

    // The home screen's background sound.
    static SoundSO* Background() { return dynamic_cast<SoundSO*>(engine::World::Get().FindAsset("SoundHomeBG")); }
    static engine::AudioSource* BackgroundSource() { return Background()->Sounds.at(0).AudioSource.Get(); }
    static int Plays(const std::string& clip) {
        int count = 0;
        for (auto& record : engine::AudioSource::PlayLog()) count += record.clip == clip;
        return count;
    }
    static int Clicks() { return Plays("click"); }
    static int LightHaptics() {
        int count = 0;
        for (auto& call : engine::Haptics::Calls()) count += call.preset == engine::HapticPreset::LightImpact;
        return count;
    }
    static GamePlayManager& Game() { return *GamePlayManager::I(); }

    PanelHome* home = nullptr;
    PanelSetting* setting = nullptr;

private:
    // The shipped game scene with the two stand-ins as new screens of its canvas.
    static void AddGameScreenStandIns() {
        std::ifstream in(std::string(RINGLET_SOURCE_DIR) + "/assets/scenes/Game.json");
        nlohmann::json doc = nlohmann::json::parse(in);
        for (auto& object : doc["objects"]) {
            if (object["name"] != "Canvas") continue;
            for (const char* type : {"PanelGameplay", "PanelColorGameplay"})
                object["children"].push_back({{"name", type},
                                              {"rect", true},
                                              {"components",
                                               {{{"type", "engine.ui.CanvasGroup"}, {"fields", {{"alpha", 0}, {"interactable", false}}}},
                                                {{"type", type}}}}});
        }
        engine::BuildList::Add("Game", [doc](engine::Scene& scene) { engine::Documents::LoadScene(doc, scene, "scenes/Game.json"); });
    }
};
