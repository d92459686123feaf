/*
 * Checks canvas geometry against worked numbers for overlay, scaled, reference-resolution, nested
 * and camera-mode canvases. The tests change the screen or a canvas setting, then read the
 * rectangle, the transform or the world corners of a box placed under the canvas.
 */
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include "engine/testkit/EngineTest.h"
#include "engine/testkit/UITestScene.h"
#include "engine/ui/ICanvasCamera.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIHierarchy.h"

namespace engine::ui {
namespace {

using namespace testing;

class UiCanvasTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The expected numbers in the tests start from this portrait size.
        Screen::SetResolution(1080, 1920);
    }
};

TEST_F(UiCanvasTest, RootCanvasCoversTheScreenInPixels) {
    Canvas* c = MakeCanvas();
    Rect r = RectOf(c)->GetRect();
    // The pivot is central, so the rectangle starts at minus half the size.
    EXPECT_EQ(r, (Rect{-540, -960, 1080, 1920}));
    EXPECT_EQ(c->GetTransform()->Position(), (Vector3{540, 960, 0}));

    // A child's world position is its screen position.
    SceneObject* box = MakeBox(c->GetTransform(), "Box", {100, 200, 50, 40});
    Vector3 corners[4];
    RectOf(box)->WorldCorners(corners);
    // Corner 0 is the box's lower left and corner 2 the opposite one, 50 and 40 further on.
    EXPECT_EQ(corners[0], (Vector3{100, 200, 0}));
    EXPECT_EQ(corners[2], (Vector3{150, 240, 0}));
    Vector2 centre;
    ASSERT_TRUE(UIHierarchy::ScreenCenter(RectOf(box), centre));
    EXPECT_EQ(centre, (Vector2{125, 220}));
}

TEST_F(UiCanvasTest, ScaleFactorShrinksTheRectangleAndScalesTheWorld) {
    Canvas* c = MakeCanvas();
    c->SetScaleFactor(2);
    EXPECT_EQ(RectOf(c)->GetRect().Size(), (Vector2{540, 960}));
    EXPECT_EQ(c->GetTransform()->WorldScale(), (Vector3{2, 2, 2}));
    SceneObject* box = MakeBox(c->GetTransform(), "Box", {100, 200, 50, 40});
    Vector3 corners[4];
    RectOf(box)->WorldCorners(corners);
    // Canvas units count double in pixels here: (100, 200) lands on (200, 400), and the 50x40 box
    // covers 100x80.
    EXPECT_EQ(corners[0], (Vector3{200, 400, 0}));
    EXPECT_EQ(corners[2], (Vector3{300, 480, 0}));
    EXPECT_EQ(c->WorldToScreen(corners[2]), (Vector2{300, 480}));
}

TEST_F(UiCanvasTest, ReferenceResolutionFollowsTheScreen) {
    Canvas* c = MakeCanvas();
    c->SetReferenceResolution({540, 960});
    c->SetMatchWidthOrHeight(0);
    // Matching the width alone gives 1080 / 540.
    EXPECT_FLOAT_EQ(c->ScaleFactor(), 2);
    EXPECT_EQ(RectOf(c)->GetRect().Size(), (Vector2{540, 960}));

    // A wider screen: matching the width scales by 1440/540, matching the height by 1920/960.
    Screen::SetResolution(1440, 1920);
    EXPECT_NEAR(c->ScaleFactor(), 1440.0f / 540.0f, 1e-4);
    EXPECT_NEAR(RectOf(c)->GetRect().width, 540, 1e-3);
    c->SetMatchWidthOrHeight(1);
    EXPECT_NEAR(c->ScaleFactor(), 2, 1e-5);
    // At factor 2 the 1440 pixels are 720 canvas units wide.
    EXPECT_NEAR(RectOf(c)->GetRect().width, 720, 1e-3);
}

TEST_F(UiCanvasTest, RootFollowsAScreenChangeAndNestedCanvasesKeepTheirLayout) {
    Canvas* c = MakeCanvas();
    SceneObject* inner = MakeBox(c->GetTransform(), "Inner", {10, 10, 100, 100});
    inner->AddComponent<Canvas>();
    // No canvas method is called after this, so the root has to pick up the new size by itself.
    Screen::SetResolution(720, 1280);
    EXPECT_EQ(RectOf(c)->GetRect().Size(), (Vector2{720, 1280}));
    EXPECT_EQ(c->GetTransform()->Position(), (Vector3{360, 640, 0}));
    EXPECT_EQ(RectOf(inner)->GetRect().Size(), (Vector2{100, 100}));
    EXPECT_FALSE(inner->GetComponent<Canvas>()->IsRootCanvas());
    EXPECT_EQ(inner->GetComponent<Canvas>()->RootCanvas(), c);
}

class OrthoCamera : public LifecycleComponent, public ICanvasCamera {
    RINGLET_TYPE(OrthoCamera, LifecycleComponent)
public:
    float size = 5;
    float ViewHeightAt(float) const override { return 2 * size; }
};
RINGLET_DEFINE_TYPE(OrthoCamera, "Tests.OrthoCamera") {}

TEST_F(UiCanvasTest, CameraModeFillsTheCameraView) {
    auto* camera = SceneObject::Create("Camera")->AddComponent<OrthoCamera>();
    camera->GetTransform()->SetPosition({0, 1, -10});
    Canvas* c = MakeCanvas();
    c->SetPlaneDistance(10);
    c->SetViewCamera(camera);
    c->SetMode(CanvasMode::ScreenCamera);

    // 1920 pixels are 10 world units high, in the plane 10 units in front of the camera.
    EXPECT_EQ(c->GetTransform()->Position(), (Vector3{0, 1, 0}));
    EXPECT_NEAR(c->GetTransform()->WorldScale().y, 10.0f / 1920.0f, 1e-7);
    // This box takes the top 100 of the 1920 pixels, so its centre is at 1820 + 50 = 1870.
    SceneObject* top = MakeBox(c->GetTransform(), "Top", {0, 1820, 1080, 100});
    Vector3 corners[4];
    RectOf(top)->WorldCorners(corners);
    EXPECT_NEAR(corners[1].y, 6, 1e-4);  // top edge of the screen: 1 + 5
    // Touch delivery still maps screen pixels onto it.
    Vector2 centre;
    ASSERT_TRUE(UIHierarchy::ScreenCenter(RectOf(top), centre));
    EXPECT_NEAR(centre.x, 540, 1e-2);
    EXPECT_NEAR(centre.y, 1870, 1e-2);
}

TEST_F(UiCanvasTest, CameraModeWithoutACameraStaysInPixels) {
    Canvas* c = MakeCanvas();
    // The camera is left unset, so the position must match overlay mode.
    c->SetMode(CanvasMode::ScreenCamera);
    EXPECT_EQ(c->GetTransform()->Position(), (Vector3{540, 960, 0}));
}

}  // namespace
}  // namespace engine::ui
