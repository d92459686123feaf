#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include "engine/testkit/EngineTest.h"
#include "engine/ui/ICanvasCamera.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIHierarchy.h"
#include "engine/ui/UITestScene.h"

namespace engine::ui {
namespace {

using namespace testing;

class UiCanvasTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(1080, 1920);
    }
};

TEST_F(UiCanvasTest, RootCanvasCoversTheScreenInPixels) {
    Canvas* c = MakeCanvas();
    Rect r = RectOf(c)->rect();
    EXPECT_EQ(r, (Rect{-540, -960, 1080, 1920}));
    EXPECT_EQ(c->transform()->position(), (Vector3{540, 960, 0}));

    // A child's world position is its screen position.
    GameObject* box = MakeBox(c->transform(), "Box", {100, 200, 50, 40});
    Vector3 corners[4];
    RectOf(box)->GetWorldCorners(corners);
    EXPECT_EQ(corners[0], (Vector3{100, 200, 0}));
    EXPECT_EQ(corners[2], (Vector3{150, 240, 0}));
    Vector2 centre;
    ASSERT_TRUE(UIHierarchy::ScreenCenter(RectOf(box), centre));
    EXPECT_EQ(centre, (Vector2{125, 220}));
}

TEST_F(UiCanvasTest, ScaleFactorShrinksTheRectangleAndScalesTheWorld) {
    Canvas* c = MakeCanvas();
    c->scaleFactor(2);
    EXPECT_EQ(RectOf(c)->rect().size(), (Vector2{540, 960}));
    EXPECT_EQ(c->transform()->lossyScale(), (Vector3{2, 2, 2}));
    GameObject* box = MakeBox(c->transform(), "Box", {100, 200, 50, 40});
    Vector3 corners[4];
    RectOf(box)->GetWorldCorners(corners);
    EXPECT_EQ(corners[0], (Vector3{200, 400, 0}));
    EXPECT_EQ(corners[2], (Vector3{300, 480, 0}));
    EXPECT_EQ(c->WorldToScreen(corners[2]), (Vector2{300, 480}));
}

TEST_F(UiCanvasTest, ReferenceResolutionFollowsTheScreen) {
    Canvas* c = MakeCanvas();
    c->referenceResolution({540, 960});
    c->matchWidthOrHeight(0);
    EXPECT_FLOAT_EQ(c->scaleFactor(), 2);
    EXPECT_EQ(RectOf(c)->rect().size(), (Vector2{540, 960}));

    // A wider screen: matching the width scales by 1440/540, matching the height by 1920/960.
    Screen::SetResolution(1440, 1920);
    EXPECT_NEAR(c->scaleFactor(), 1440.0f / 540.0f, 1e-4);
    EXPECT_NEAR(RectOf(c)->rect().width, 540, 1e-3);
    c->matchWidthOrHeight(1);
    EXPECT_NEAR(c->scaleFactor(), 2, 1e-5);
    EXPECT_NEAR(RectOf(c)->rect().width, 720, 1e-3);
}

TEST_F(UiCanvasTest, RootFollowsAScreenChangeAndNestedCanvasesKeepTheirLayout) {
    Canvas* c = MakeCanvas();
    GameObject* inner = MakeBox(c->transform(), "Inner", {10, 10, 100, 100});
    inner->AddComponent<Canvas>();
    Screen::SetResolution(720, 1280);
    EXPECT_EQ(RectOf(c)->rect().size(), (Vector2{720, 1280}));
    EXPECT_EQ(c->transform()->position(), (Vector3{360, 640, 0}));
    EXPECT_EQ(RectOf(inner)->rect().size(), (Vector2{100, 100}));
    EXPECT_FALSE(inner->GetComponent<Canvas>()->isRootCanvas());
    EXPECT_EQ(inner->GetComponent<Canvas>()->rootCanvas(), c);
}

class OrthoCamera : public Behaviour, public ICanvasCamera {
    RINGLET_TYPE(OrthoCamera, Behaviour)
public:
    float size = 5;
    float ViewHeightAt(float) const override { return 2 * size; }
};
RINGLET_DEFINE_TYPE(OrthoCamera, "Tests.OrthoCamera") {}

TEST_F(UiCanvasTest, CameraModeFillsTheCameraView) {
    auto* camera = GameObject::Create("Camera")->AddComponent<OrthoCamera>();
    camera->transform()->position({0, 1, -10});
    Canvas* c = MakeCanvas();
    c->planeDistance(10);
    c->worldCamera(camera);
    c->renderMode(RenderMode::ScreenSpaceCamera);

    // 1920 pixels are 10 world units high, in the plane 10 units in front of the camera.
    EXPECT_EQ(c->transform()->position(), (Vector3{0, 1, 0}));
    EXPECT_NEAR(c->transform()->lossyScale().y, 10.0f / 1920.0f, 1e-7);
    GameObject* top = MakeBox(c->transform(), "Top", {0, 1820, 1080, 100});
    Vector3 corners[4];
    RectOf(top)->GetWorldCorners(corners);
    EXPECT_NEAR(corners[1].y, 6, 1e-4);  // top edge of the screen: 1 + 5
    // Touch delivery still maps screen pixels onto it.
    Vector2 centre;
    ASSERT_TRUE(UIHierarchy::ScreenCenter(RectOf(top), centre));
    EXPECT_NEAR(centre.x, 540, 1e-2);
    EXPECT_NEAR(centre.y, 1870, 1e-2);
}

TEST_F(UiCanvasTest, CameraModeWithoutACameraStaysInPixels) {
    Canvas* c = MakeCanvas();
    c->renderMode(RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(c->transform()->position(), (Vector3{540, 960, 0}));
}

}  // namespace
}  // namespace engine::ui
