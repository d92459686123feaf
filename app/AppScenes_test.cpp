#include <cstdlib>

#include <gtest/gtest.h>

#include "app/HostSettings.h"
#include "engine/core/Settings.h"
#include "engine/device/PackedFiles.h"
#include "engine/object/Documents.h"
#include "engine/object/PackedResources.h"
#include "engine/object/World.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/SceneLoading.h"
#include "engine/sdk/MediationSdk.h"
#include "engine/sdk/MediationStandIn.h"
#include "engine/store/SaveStore.h"
#include "engine/testkit/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/world/WorldCamera.h"
#include "foundation/events/EventChannels.h"
#include "foundation/ui/UIController.h"
#include "phone/menu/MenuController.h"
#include "phone/menu/PanelHome.h"
#include "services/analytics/Bootstrapper3rd.h"

namespace {

// The app's own scene documents: from the initialisation scene the engine reaches scene ready
// with the game scene active.
class AppScenesTest : public engine::EngineTest {
protected:
    // The ads manager starts the mediation network once consent is given, which it is here; the
    // network starts only with an SDK key, as the host's settings give it one. The chat reads its
    // certificate from the packed files where the host's defaults put them.
    void SetUp() override {
        EngineTest::SetUp();
        engine::MediationSettings mediation;
        mediation.sdkKey = "app-scenes-test-key";
        engine::MediationSdk::Set(std::make_shared<engine::MediationStandIn>(mediation));
        engine::PackedFiles::SetFolder(HostSettings::Defaults()["packedFilesFolder"].get<std::string>());
    }
    // The app's documents, then the services object, as the host starts them; attribution
    // starts with a development key from the variable its setting names.
    static void LoadTheApp() {
        ::setenv("RINGLET_APP_SCENES_ATTRIBUTION_KEY", "app-scenes-test-key", 1);
        engine::Settings::Set("attribution/devKeyEnv", "RINGLET_APP_SCENES_ATTRIBUTION_KEY");
        ASSERT_EQ(engine::AssetFolder::Load(std::string(RINGLET_SOURCE_DIR) + "/assets"), 0);
        Bootstrapper3rd::Execute();
    }
    void TearDown() override {
        ::unsetenv("RINGLET_APP_SCENES_ATTRIBUTION_KEY");
        engine::BuildList::Clear();
        engine::PackedResources::Clear();
        engine::PackedFiles::Reset();
        EngineTest::TearDown();
    }
};

TEST_F(AppScenesTest, InitialisationSceneReachesSceneReadyWithTheGameSceneActive) {
    LoadTheApp();
    auto* ready = dynamic_cast<VoidEventChannelSO*>(engine::World::Get().FindAsset("SceneReadyChannel"));
    ASSERT_NE(ready, nullptr);
    bool sceneReady = false;
    std::string activeAtReady;
    ready->OnEventRaised += [&] {
        sceneReady = true;
        activeAtReady = engine::World::Get().ActiveScene()->GetName();
    };
    ASSERT_TRUE(engine::BuildList::MoveToFront("Initialization"));
    engine::SceneLoading::LoadAsync(0);
    ASSERT_TRUE(RunUntil([&] { return sceneReady; }, 60 * 20));
    EXPECT_EQ(activeAtReady, "Game");
    EXPECT_FALSE(engine::SceneLoading::GetSceneByName("Initialization").IsValid());
    EXPECT_TRUE(engine::SceneLoading::GetSceneByName("PersistentManagers").IsValid());
    EXPECT_TRUE(engine::SceneLoading::GetSceneByName("GameCommon").IsValid());
    EXPECT_EQ(Logged().Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(Logged().Count(engine::LogLevel::Warning), 0);
}

// The app ships with the loading scene first: on a later launch (the birth year was asked
// before) its texts run and the game scene becomes active with the home screen shown.
TEST_F(AppScenesTest, LoadingSceneReachesSceneReadyWithTheHomeScreenShown) {
    LoadTheApp();
    ASSERT_EQ(engine::BuildList::NameAt(0), "Loading");
    engine::SaveStore::Current().Save<bool>(MenuController::kFirstTimeKey, true);
    auto* ready = dynamic_cast<VoidEventChannelSO*>(engine::World::Get().FindAsset("SceneReadyChannel"));
    ASSERT_NE(ready, nullptr);
    bool sceneReady = false;
    ready->OnEventRaised += [&] { sceneReady = true; };
    engine::SceneLoading::LoadAsync(0);
    ASSERT_TRUE(RunUntil([&] { return sceneReady; }, 60 * 60));
    EXPECT_EQ(engine::World::Get().ActiveScene()->GetName(), "Game");
    EXPECT_FALSE(engine::SceneLoading::GetSceneByName("Loading").IsValid());
    EXPECT_TRUE(engine::SceneLoading::GetSceneByName("PersistentManagers").IsValid());
    EXPECT_TRUE(engine::SceneLoading::GetSceneByName("GameCommon").IsValid());
    Frame();
    Frame();
    ASSERT_NE(UIController::I(), nullptr);
    ASSERT_NE(UIController::I()->Get<PanelHome>(), nullptr);
    EXPECT_TRUE(UIController::I()->Get<PanelHome>()->IsShow());
    EXPECT_EQ(Logged().Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(Logged().Texts(engine::LogLevel::Warning), std::vector<std::string>{});
}

// World heights on the game canvas are the main camera's: its view is ten units high.
TEST_F(AppScenesTest, TheGameCanvasIsDrawnThroughTheMainCamera) {
    LoadTheApp();
    ASSERT_TRUE(engine::BuildList::MoveToFront("Initialization"));
    engine::SceneLoading::LoadAsync(0);
    ASSERT_TRUE(RunUntil([] { return engine::World::Get().ActiveScene()->GetName() == "Game"; }, 60 * 20));
    Frame();
    engine::WorldCamera* camera = engine::WorldCamera::Main();
    ASSERT_NE(camera, nullptr);
    engine::SceneObject* canvasObject = nullptr;
    for (engine::SceneObject* root : engine::World::Get().ActiveScene()->Roots())
        if (root->GetName() == "Canvas") canvasObject = root;
    ASSERT_NE(canvasObject, nullptr);
    auto* canvas = canvasObject->GetComponent<engine::ui::Canvas>();
    EXPECT_EQ(canvas->GetMode(), engine::ui::CanvasMode::ScreenCamera);
    EXPECT_EQ(canvas->ViewCamera(), camera);
    EXPECT_NEAR(canvas->ScreenToWorld({0, 0}).y, -5, 1e-3);
    EXPECT_NEAR(canvas->ScreenToWorld({0, static_cast<float>(engine::ui::Screen::Height())}).y, 5, 1e-3);
}

TEST_F(AppScenesTest, AMissingManagerIsOneClearErrorWhenItsSceneActivates) {
    engine::Documents::LoadScene(nlohmann::json::parse(R"({"objects": [{"name": "Check", "components": [
        {"type": "RequiredManagers", "fields": {"_managers": ["FadeManager", "SceneLoader"]}}]},
        {"name": "Loader", "components": [{"type": "SceneLoader"}]}]})"),
                                 *engine::World::Get().ActiveScene(), "check");
    Frame();
    EXPECT_EQ(Logged().Texts(engine::LogLevel::Error),
              std::vector<std::string>{"The scenes have no FadeManager, which the scene Untitled needs"});
}

}  // namespace
