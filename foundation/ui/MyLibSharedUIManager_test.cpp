/*
 * Tests the shared manager with its real opener, pop-ups and scene transition. The fixture
 * registers templates and the assets that name them, then each test builds a scene with its own
 * list of pop-ups. The checks follow the open flag, the instances under the canvas and the logged
 * warnings, and the last test runs a progress bar through to a scene change.
 */
#include "foundation/ui/MyLibSharedUIManager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/object/Documents.h"
#include "engine/object/PackedResources.h"
#include "engine/object/World.h"
#include "engine/scene/SceneLoading.h"
#include "engine/testkit/EngineTest.h"
#include "engine/ui/ICanvasCamera.h"
#include "engine/ui/Slider.h"
#include "foundation/scenes/MyLibProgressBar.h"

namespace {

using nlohmann::json;

// Derives from both a component class and the camera interface, because the manager searches the
// components for one that also implements the interface.
class TestCamera : public engine::LifecycleComponent, public engine::ui::ICanvasCamera {
    RINGLET_TYPE(TestCamera, engine::LifecycleComponent)
public:
    float ViewHeightAt(float distance) const override { return distance; }
};
RINGLET_DEFINE_TYPE(TestCamera, "SharedUIManagerTest.Camera") {}

// Only the override setting varies between templates. The delay before switching off is left at
// its default of 0.5 seconds.
json PopupTemplate(bool isOverride) {
    return {{"objects", json::array({{{"name", "Popup"}, {"rect", true}, {"components", json::array({
        {{"type", "engine.ui.CanvasGroup"}, {"id", 1}},
        {{"type", "MyLib.Popup"}, {"fields", {{"_canvasGroup", {{"ref", 1}}}, {"IsOverride", isOverride}}}}})}}})}};
}

// The asset's own name gets a suffix while the name field does not: for Confirm, the scene refers
// to ConfirmAsset and the manager registers Confirm.
json PopupAsset(const std::string& name, const std::string& templateName) {
    return {{"type", "PopupSO"}, {"name", name + "Asset"},
            {"fields", {{"_name", name}, {"Popup", {{"template", templateName}}}}}};
}

class SharedUIManagerTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::PackedResources::Add("ConfirmTemplate", PopupTemplate(false));
        engine::PackedResources::Add("RewardTemplate", PopupTemplate(false));
        engine::PackedResources::Add("AlertTemplate", PopupTemplate(true));
        engine::Documents::LoadAssets({{"a", PopupAsset("Confirm", "ConfirmTemplate")},
                                       {"b", PopupAsset("Reward", "RewardTemplate")},
                                       {"c", PopupAsset("Alert", "AlertTemplate")},
                                       {"d", PopupAsset("Confirm", "RewardTemplate")}});
    }
    // Loads the whole scene at once and returns the manager it created. The transition and the
    // opener sit on the manager's own object because it looks for them there, and the opener and
    // the manager share one canvas.
    MyLib::SharedUIManager* Make(const json& popups) {
        json scene = {{"objects", json::array({
            {{"name", "Camera"}, {"components", json::array({{{"type", "SharedUIManagerTest.Camera"}}})}},
            {{"name", "Canvas"}, {"rect", true}, {"components", json::array({{{"type", "engine.ui.Canvas"}, {"id", 5}}})}},
            {{"name", "UI"}, {"components", json::array({
                {{"type", "MyLib.SceneTransition"}, {"fields", {{"_duration", 0.5}}}},
                {{"type", "MyLib.PopupOpener"}, {"fields", {{"Canvas", {{"ref", 5}}}}}},
                {{"type", "MyLib.SharedUIManager"}, {"fields", {{"_canvas", {{"ref", 5}}}, {"_popups", popups}}}}})}}})}};
        engine::Documents::LoadScene(scene, *engine::World::Get().ActiveScene(), "shared");
        return MyLib::SharedUIManager::Instance();
    }
    // Adds the same suffix as PopupAsset, so tests can list pop-ups by the short names they open
    // them with.
    static json Assets(std::initializer_list<const char*> names) {
        json out = json::array();
        for (const char* n : names) out.push_back({{"asset", std::string(n) + "Asset"}});
        return out;
    }
};

TEST_F(SharedUIManagerTest, OnePopupOpensAtATimeUntilItCloses) {
    auto* manager = Make(Assets({"Confirm", "Reward"}));
    EXPECT_TRUE(Logged().Entries().empty()) << Logged().Entries().front().text;
    MyLib::Popup* confirm = manager->OpenPopup("Confirm");
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(MyLib::SharedUIManager::PopupActive());
    EXPECT_TRUE(confirm->WasCreated);
    EXPECT_EQ(confirm->GetTransform()->Parent(), engine::SceneObject::Find("Canvas")->GetTransform());

    // The scene's roots are counted as well as the canvas's children, so a refused pop-up that was
    // made but never placed would be noticed too.
    const int roots = static_cast<int>(engine::World::Get().ActiveScene()->Roots().size());
    EXPECT_EQ(manager->OpenPopup("Reward"), nullptr);  // nothing opens, nothing is made
    EXPECT_EQ(engine::World::Get().ActiveScene()->Roots().size(), static_cast<std::size_t>(roots));
    EXPECT_EQ(engine::SceneObject::Find("Canvas")->GetTransform()->ChildCount(), 1);

    confirm->Close();
    // No time has passed since Close: the callback clears the flag at once, so another pop-up may
    // open while this one is still waiting to be switched off.
    EXPECT_FALSE(MyLib::SharedUIManager::PopupActive());
    MyLib::Popup* reward = manager->OpenPopup("Reward");
    ASSERT_NE(reward, nullptr);
    EXPECT_NE(reward, confirm);
}

TEST_F(SharedUIManagerTest, AnOpenedPopupIsKeptAndOpenedAgainNotMadeAgain) {
    auto* manager = Make(Assets({"Confirm"}));
    MyLib::Popup* first = manager->OpenPopup("Confirm");
    // Opening has replaced the template in the table with the instance.
    EXPECT_EQ(manager->GetPopup("Confirm"), first);
    first->Close();
    Run(0.6);
    EXPECT_FALSE(first->Owner()->IsActiveSelf());

    MyLib::Popup* again = manager->OpenPopup("Confirm");
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->Owner()->IsActiveSelf());
    // Its close callback was added once more, and clears the flag again.
    again->Close();
    EXPECT_FALSE(MyLib::SharedUIManager::PopupActive());
}

TEST_F(SharedUIManagerTest, AnOverridePopupOpensOverAnother) {
    auto* manager = Make(Assets({"Confirm", "Alert"}));
    ASSERT_NE(manager->OpenPopup("Confirm"), nullptr);
    // Only Alert's template may override, so it opens although Confirm has set the flag and is
    // still open.
    EXPECT_NE(manager->OpenPopup("Alert"), nullptr);
    EXPECT_EQ(engine::SceneObject::Find("Canvas")->GetTransform()->ChildCount(), 2);
}

TEST_F(SharedUIManagerTest, UnknownEmptyAndRepeatedNamesWarnAndDoNothing) {
    auto* manager = Make(Assets({"Confirm", "Confirm"}));  // the second "Confirm" is RewardTemplate
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::Warning,
                                  "The pop-up name Confirm is listed more than once; its first pop-up is kept"));
    // Nothing has been opened yet, so the table still holds the template, and its root's name
    // tells which of the templates was kept.
    EXPECT_EQ(manager->GetPopup("Confirm")->Owner()->GetTransform()->Root()->Owner()->GetName(), "ConfirmTemplate");
    EXPECT_EQ(manager->OpenPopup("Missing"), nullptr);
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::Warning, "No pop-up named Missing is registered"));
    // An unknown name is turned away before the flag is set; otherwise it would block later
    // pop-ups with nothing open to clear it.
    EXPECT_FALSE(MyLib::SharedUIManager::PopupActive());
    EXPECT_EQ(manager->OpenNotificationPopup("Saved"), nullptr);
}

TEST_F(SharedUIManagerTest, AnEmptyListWarns) {
    Make(json::array());
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::Warning, "The shared user-interface manager has no pop-ups listed"));
}

TEST_F(SharedUIManagerTest, ItsCanvasIsDrawnThroughTheMainCameraOnItsLayer) {
    // The canvas is set up when the manager is enabled and does not depend on the pop-up list, so
    // an empty one will do.
    Make(json::array());
    auto* canvas = engine::SceneObject::Find("Canvas")->GetComponent<engine::ui::Canvas>();
    EXPECT_EQ(canvas->GetMode(), engine::ui::CanvasMode::ScreenCamera);
    EXPECT_EQ(canvas->ViewCamera(), engine::SceneObject::Find("Camera")->GetComponent<TestCamera>());
    EXPECT_EQ(canvas->SortingLayerName(), "UI");
}

TEST_F(SharedUIManagerTest, TheProgressBarEndsOnTheManagersTransitionToHome) {
    // The build list is shared beyond this test, so it is emptied before use and again at the end.
    engine::BuildList::Clear();
    engine::BuildList::Add("Home", [](engine::Scene&) { engine::SceneObject::Create("HomeRoot"); });
    Make(json::array());
    // The manager's object also carries the transition, so it has to outlive the scene that the
    // transition replaces.
    engine::Object::KeepAcrossScenes(engine::SceneObject::Find("UI"));
    auto bar = engine::SceneObject::CreateUI("Bar");
    // Kept inactive while its components are added, so the progress bar starts only once the
    // slider is in place.
    bar->SetActive(false);
    bar->AddComponent<engine::ui::Slider>();
    bar->AddComponent<MyLib::ProgressBar>();
    bar->SetActive(true);  // an empty fill time: it ends at once
    Run(0.6);  // the half second of real time before the move
    // The transition takes further time after the wait, so the test runs until the active scene is
    // Home instead of assuming a fixed length.
    EXPECT_TRUE(RunUntil([] { return engine::World::Get().ActiveScene()->GetName() == "Home"; }));
    engine::BuildList::Clear();
}

}  // namespace
