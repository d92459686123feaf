/*
 * Drives touches through the simulated input and checks which colliders hear a press and a
 * release, in what order and with what outcome. Each collider's object carries a TouchNotes that
 * writes into the fixture's one list, so a single comparison covers both the receivers and their
 * order. Some tests ask WorldTouches::ColliderAt directly, where only the hit matters and no frame
 * need run.
 */
#include "engine/world/WorldTouches.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testkit/EngineTest.h"
#include "engine/testkit/UITestScene.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "engine/world/ColliderBox.h"
#include "engine/world/IColliderTouchReceiver.h"
#include "engine/world/WorldCamera.h"

namespace engine {
namespace {

// Notes every touch its object's colliders hear.
class TouchNotes : public LifecycleComponent, public IColliderTouchReceiver {
    RINGLET_TYPE(TouchNotes, LifecycleComponent)
public:
    // Points to the fixture's list and must be set before the first touch arrives, as the hooks
    // use it without a check.
    std::vector<std::string>* notes = nullptr;
    void OnColliderPressed(const ColliderTouch& t) override {
        // The tag is taken from the touch, not from the owner, so the notes also check what the
        // touch carries.
        notes->push_back("press " + Owner()->GetName() + " [" + t.tag + "]");
    }
    void OnColliderReleased(const ColliderTouch& t) override {
        notes->push_back("release " + Owner()->GetName() + (t.releasedOver ? " over" : " away"));
    }
};
RINGLET_DEFINE_TYPE(TouchNotes, "Tests.TouchNotes") {}

// A main camera at z -10 over a 1080 x 1920 screen: the screen centre looks at the world origin
// and 192 pixels are one world unit.
class WorldTouchesTest : public EngineTest {
protected:
    // The camera is orthographic with half height 5 by default: 1920 pixels over 10 units gives
    // the 192 pixels per unit used in Pixel.
    void SetUp() override {
        EngineTest::SetUp();
        ui::Screen::SetResolution(1080, 1920);
        SceneObject* go = SceneObject::Create("Camera").Get();
        go->SetTag(WorldCamera::kMainTag);
        go->GetTransform()->SetPosition({0, 0, -10});
        camera = go->AddComponent<WorldCamera>();
    }
    // The box keeps its default size of one unit a side, so it reaches 0.5 to each side of `at`.
    ColliderBox* MakeCollider(const std::string& name, Vector3 at, const std::string& tag = "") {
        SceneObject* go = SceneObject::Create(name).Get();
        go->SetTag(tag);
        go->GetTransform()->SetPosition(at);
        go->AddComponent<TouchNotes>()->notes = &notes;
        return go->AddComponent<ColliderBox>();
    }
    // Runs two frames, so that both the press and the release have been delivered when the notes
    // are read.
    void Tap(Vector2 at) {
        ui::Input::Tap(0, at);
        Frame();
        Frame();
    }
    // Screen pixels of a world point in the plane z = 0.
    static Vector2 Pixel(float x, float y) { return {540 + x * 192, 960 + y * 192}; }

    WorldCamera* camera = nullptr;
    std::vector<std::string> notes;
};

TEST_F(WorldTouchesTest, ATapPressesAndReleasesTheNearestColliderUnderIt) {
    // The nearer one is made first, so hierarchy order alone would pick the other.
    MakeCollider("Near", {0, 0, 0}, "Front");
    MakeCollider("Far", {0, 0, 5}, "Back");
    MakeCollider("Aside", {2, 0, 0});
    // 0.4 is inside the half width of 0.5. The view is orthographic, so the box at z 5 lies under
    // the same pixel and only distance decides.
    Tap(Pixel(0.4f, -0.4f));
    EXPECT_EQ(notes, (std::vector<std::string>{"press Near [Front]", "release Near over"}));
    notes.clear();
    Tap(Pixel(2, 0.3f));
    EXPECT_EQ(notes, (std::vector<std::string>{"press Aside []", "release Aside over"}));
    notes.clear();
    Tap(Pixel(1, 0));  // between the boxes
    EXPECT_TRUE(notes.empty());
}

TEST_F(WorldTouchesTest, ColliderBoxesTurnAndScaleWithTheirObject) {
    ColliderBox* wide = MakeCollider("Wide", {0, 0, 0});
    wide->GetTransform()->SetLocalScale({3, 1, 1});
    // Three times as wide, the box reaches x = 1.5, so 1.4 hits; at its own size it would end at
    // 0.5.
    EXPECT_EQ(WorldTouches::ColliderAt(Pixel(1.4f, 0)), wide);
    wide->GetTransform()->SetLocalAngles({0, 0, 90});  // now 1 wide and 3 high
    EXPECT_EQ(WorldTouches::ColliderAt(Pixel(1.4f, 0)), nullptr);
    EXPECT_EQ(WorldTouches::ColliderAt(Pixel(0, 1.4f)), wide);
    wide->SetCenter({1, 0, 0});  // one unit along its own x, which now points up
    // The centre is scaled with the object: one unit becomes three, so the box spans heights 1.5
    // to 4.5. An unscaled offset would end at 2.5 and miss 2.9.
    EXPECT_EQ(WorldTouches::ColliderAt(Pixel(0, 2.9f)), wide);
}

TEST_F(WorldTouchesTest, ADisabledOrInactiveColliderIsPassedThrough) {
    MakeCollider("Far", {0, 0, 5});
    ColliderBox* near = MakeCollider("Near", {0, 0, 0});
    near->SetEnabled(false);
    Tap(Pixel(0, 0));
    EXPECT_EQ(notes, (std::vector<std::string>{"press Far []", "release Far over"}));
    notes.clear();
    // Enabled again, so that only the inactive object can keep the touch from stopping here.
    near->SetEnabled(true);
    near->Owner()->SetActive(false);
    Tap(Pixel(0, 0));
    EXPECT_EQ(notes, (std::vector<std::string>{"press Far []", "release Far over"}));
}

TEST_F(WorldTouchesTest, TriggerCollidersTakeTouchesUnlessSwitchedOff) {
    MakeCollider("Solid", {0, 0, 5});
    MakeCollider("Trigger", {0, 0, 0})->SetTrigger(true);
    // While triggers take part, the one in front hides the solid box behind it.
    EXPECT_EQ(WorldTouches::ColliderAt(Pixel(0, 0))->Owner()->GetName(), "Trigger");
    WorldTouches::SetTouchesReachTriggers(false);
    Tap(Pixel(0, 0));
    // Switched off, the trigger does not block either: the touch goes on to the solid box.
    EXPECT_EQ(notes, (std::vector<std::string>{"press Solid []", "release Solid over"}));
}

TEST_F(WorldTouchesTest, TheReleaseGoesToThePressedColliderWhereverThePointerComesUp) {
    MakeCollider("A", {0, 0, 0});
    MakeCollider("B", {2, 0, 0});
    ui::Input::TouchDown(0, Pixel(0, 0));
    Frame();
    ui::Input::TouchMove(0, Pixel(2, 0));
    Frame();
    ui::Input::TouchUp(0);
    Frame();
    // B lies under the pointer when it comes up but was never pressed, so it hears nothing.
    EXPECT_EQ(notes, (std::vector<std::string>{"press A []", "release A away"}));
    notes.clear();

    ui::Input::TouchDown(0, Pixel(0, 0));
    Frame();
    // The pointer is still over A, yet a canceled touch is reported as away.
    ui::Input::TouchCancel(0);
    Frame();
    EXPECT_EQ(notes, (std::vector<std::string>{"press A []", "release A away"}));
}

TEST_F(WorldTouchesTest, AColliderSwitchedOffWhileHeldHearsNoRelease) {
    ColliderBox* a = MakeCollider("A", {0, 0, 0});
    ui::Input::TouchDown(0, Pixel(0, 0));
    Frame();
    // Switched off between the two frames: the press has been heard, and the release finds a
    // collider that is not running.
    a->SetEnabled(false);
    ui::Input::TouchUp(0);
    Frame();
    EXPECT_EQ(notes, (std::vector<std::string>{"press A []"}));
}

TEST_F(WorldTouchesTest, WithoutAMainCameraTouchesReachNoCollider) {
    MakeCollider("A", {0, 0, 0});
    // The camera itself keeps running; losing the tag is enough to leave no main camera.
    camera->Owner()->SetTag("Untagged");
    Tap(Pixel(0, 0));
    EXPECT_TRUE(notes.empty());
}

TEST_F(WorldTouchesTest, NothingBeyondTheFarPlaneOrBehindTheCameraIsTouched) {
    // From z -10 the far plane now lies at z 10. The box at 11 begins at 10.5 and is out of reach,
    // while the one at 9 begins at 8.5. The box at -12 ends at -11.5, behind the ray's start at
    // -9.7.
    camera->SetClipPlanes(0.3f, 20);
    MakeCollider("Beyond", {0, 0, 11});
    MakeCollider("Behind", {0, 0, -12});
    EXPECT_EQ(WorldTouches::ColliderAt(Pixel(0, 0)), nullptr);
    MakeCollider("Inside", {0, 0, 9});
    EXPECT_EQ(WorldTouches::ColliderAt(Pixel(0, 0))->Owner()->GetName(), "Inside");
}

// Click areas on a canvas drawn through the camera: a collider sized to a view's rectangle is
// touched where the view stands on screen.
TEST_F(WorldTouchesTest, AColliderOnACanvasViewIsTouchedWhereTheViewIsDrawn) {
    ui::Canvas* canvas = ui::testing::MakeCanvas();
    canvas->SetPlaneDistance(10);
    canvas->SetViewCamera(camera);
    canvas->SetMode(ui::CanvasMode::ScreenCamera);
    // On screen the view covers x 100 to 500 and y 300 to 400, so the first tap below falls inside
    // and the second, at 520, misses.
    SceneObject* view = ui::testing::MakeBox(canvas->GetTransform(), "Headline", {100, 300, 400, 100});
    view->AddComponent<TouchNotes>()->notes = &notes;
    auto* area = view->AddComponent<ColliderBox>();
    // Centre and size are in the view's own units, canvas pixels: half of 400 x 100 moves the box
    // from the view's lower-left corner to cover its whole rectangle.
    area->SetCenter({200, 50, 0});
    area->SetSize({400, 100, 1});
    Tap({120, 320});
    Tap({520, 320});  // right of the view
    EXPECT_EQ(notes, (std::vector<std::string>{"press Headline []", "release Headline over"}));
}

}  // namespace
}  // namespace engine
