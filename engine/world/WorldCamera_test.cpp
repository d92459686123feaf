/*
 * Checks the camera's conversions, view corners, touch rays, main-camera choice and refused
 * settings against values worked out by hand, then checks that a canvas drawn through the camera
 * agrees with it. The fixture fixes the screen at 1080 x 1920 before each test, and the expected
 * numbers rest on that size. Most cameras stand at z -10, so a distance of 10 lands on the plane z
 * = 0.
 */
#include "engine/world/WorldCamera.h"

#include <gtest/gtest.h>

#include "engine/object/Documents.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"
#include "engine/testkit/UITestScene.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIHierarchy.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

using ui::testing::MakeBox;
using ui::testing::RectOf;

// A 1080 x 1920 screen: aspect 0.5625, so an orthographic view of half height 5 is 5.625 wide.
class WorldCameraTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ui::Screen::SetResolution(1080, 1920);
    }
    // Tagged as the main camera by default; pass another tag for a camera that WorldCamera::Main
    // must skip.
    WorldCamera* MakeCamera(Vector3 position, const std::string& tag = WorldCamera::kMainTag) {
        SceneObject* go = SceneObject::Create("Camera").Get();
        go->SetTag(tag);
        go->GetTransform()->SetPosition(position);
        return go->AddComponent<WorldCamera>();
    }
};

// Compares each axis on its own within a thousandth, since rotations and tangents leave small
// rounding errors. Both whole vectors are printed when one axis fails.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << actual << " vs " << expected;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << actual << " vs " << expected;
    EXPECT_NEAR(actual.z, expected.z, 1e-3) << actual << " vs " << expected;
}

// One camera pose with a viewport point and the world point it must map to. The z of `viewport` is
// the distance in front of the camera, not a world coordinate.
struct ConversionCase {
    const char* what;
    bool orthographic;
    Vector3 cameraAt;
    float turnAboutY;  // degrees
    Vector3 viewport;
    Vector3 world;
};

class WorldCameraConversions : public WorldCameraTest, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(WorldCameraConversions, ViewportAndScreenMapOntoTheHandComputedWorldPointAndBack) {
    const ConversionCase& c = GetParam();
    WorldCamera* camera = MakeCamera(c.cameraAt);
    // Half height stays at its default of 5, so the orthographic cases see a view 10 high and
    // 5.625 wide.
    camera->GetTransform()->SetRotation(Quaternion::Euler(0, c.turnAboutY, 0));
    camera->SetOrthographic(c.orthographic);
    camera->SetFieldOfView(90);  // in perspective the view is 2d high at distance d

    ExpectNear(camera->ViewportToWorld(c.viewport), c.world);
    ExpectNear(camera->WorldToViewport(c.world), c.viewport);
    // The screen point is worked out here rather than with ViewportToScreen, so an error in that
    // method cannot hide itself.
    Vector3 screen{c.viewport.x * 1080, c.viewport.y * 1920, c.viewport.z};
    ExpectNear(camera->WorldToScreen(c.world), screen);
    ExpectNear(camera->ScreenToWorld(screen), c.world);
}

// LowerLeft: half of 5.625 x 10 taken from the camera's (1, 2) gives (-1.8125, -3).
// PerspectiveFartherCorner: at distance 4 the view is 8 high and 4.5 wide, so from (0, 1) the
// corner is (-2.25, -3). The names given by the lambda become part of the test names and must stay
// unique.
INSTANTIATE_TEST_SUITE_P(
    Points, WorldCameraConversions,
    ::testing::Values(
        ConversionCase{"Centre", true, {1, 2, -10}, 0, {0.5f, 0.5f, 10}, {1, 2, 0}},
        ConversionCase{"LowerLeft", true, {1, 2, -10}, 0, {0, 0, 10}, {-1.8125f, -3, 0}},
        ConversionCase{"UpperRightNearer", true, {1, 2, -10}, 0, {1, 1, 3}, {3.8125f, 7, -7}},
        ConversionCase{"QuarterPointInTheCameraPlane", true, {1, 2, -10}, 0, {0.25f, 0.75f, 0}, {-0.40625f, 4.5f, -10}},
        ConversionCase{"TurnedAroundRightIsMinusX", true, {0, 0, 10}, 180, {1, 0.5f, 10}, {-2.8125f, 0, 0}},
        ConversionCase{"PerspectiveCentre", false, {0, 0, 0}, 0, {0.5f, 0.5f, 5}, {0, 0, 5}},
        ConversionCase{"PerspectiveCorner", false, {0, 0, 0}, 0, {1, 1, 2}, {1.125f, 2, 2}},
        ConversionCase{"PerspectiveFartherCorner", false, {0, 1, 0}, 0, {0, 0, 4}, {-2.25f, -3, 4}}),
    [](const auto& point) { return std::string(point.param.what); });

TEST_F(WorldCameraTest, FrustumCornersGoRoundTheViewFromLowerLeft) {
    WorldCamera* camera = MakeCamera({1, 2, -10});
    // The order is part of the contract: lower-left, upper-left, upper-right, lower-right.
    auto corners = camera->FrustumCorners(10);
    ExpectNear(corners[0], {-1.8125f, -3, 0});
    ExpectNear(corners[1], {-1.8125f, 7, 0});
    ExpectNear(corners[2], {3.8125f, 7, 0});
    ExpectNear(corners[3], {3.8125f, -3, 0});

    camera->SetOrthographic(false);
    camera->SetFieldOfView(90);
    // At 90 degrees and distance 1000 the view is 2000 high and 1125 wide, so the upper-right
    // corner lies 562.5 right of the camera and 1000 above it, at z -10 + 1000.
    ExpectNear(camera->FrustumCorners(1000)[2], {1 + 562.5f, 2 + 1000.0f, 990});
}

TEST_F(WorldCameraTest, TheAspectFollowsTheScreen) {
    WorldCamera* camera = MakeCamera({0, 0, -10});
    EXPECT_FLOAT_EQ(camera->Aspect(), 0.5625f);
    // Resized after the camera was made, to show that the aspect is not kept from an earlier call.
    ui::Screen::SetResolution(1920, 1080);
    EXPECT_FLOAT_EQ(camera->Aspect(), 1920.0f / 1080.0f);
    // The 10 passed in is the distance; the 10 in the expected value is the orthographic height, 2
    // * 5, which is the same at every distance.
    EXPECT_FLOAT_EQ(camera->ViewWidthAt(10), 10 * 1920.0f / 1080.0f);
}

TEST_F(WorldCameraTest, TouchRaysStartOnTheNearPlane) {
    WorldCamera* camera = MakeCamera({0, 0, -10});
    // The right edge at mid height is viewport (1, 0.5): 2.8125 units right of the camera, and 0.3
    // in front of it at z -9.7.
    WorldRay ray = camera->ScreenRay({1080, 960});
    ExpectNear(ray.origin, {2.8125f, 0, -9.7f});
    ExpectNear(ray.direction, {0, 0, 1});

    camera->SetOrthographic(false);
    camera->SetFieldOfView(90);
    ray = camera->ScreenRay({540, 1920});  // top centre: 45 degrees up
    // At distance 0.3 the 90 degree view is 0.6 high, so its top lies 0.3 above the axis.
    ExpectNear(ray.origin, {0, 0.3f, -9.7f});
    ExpectNear(ray.direction, Vector3{0, 1, 1}.Normalized());
}

TEST_F(WorldCameraTest, TheMainCameraIsTheRunningOneWithTheMainTag) {
    EXPECT_EQ(WorldCamera::Main(), nullptr);
    MakeCamera({0, 0, 0}, "Untagged");
    EXPECT_EQ(WorldCamera::Main(), nullptr);
    WorldCamera* main = MakeCamera({0, 0, 0});
    EXPECT_EQ(WorldCamera::Main(), main);
    main->SetEnabled(false);
    EXPECT_EQ(WorldCamera::Main(), nullptr);
    // Enabled again first, so that the inactive object is the only reason left for finding no
    // camera.
    main->SetEnabled(true);
    main->Owner()->SetActive(false);
    EXPECT_EQ(WorldCamera::Main(), nullptr);
}

TEST_F(WorldCameraTest, BadSettingsAreRefusedAndChangeNothing) {
    WorldCamera* camera = MakeCamera({0, 0, 0});
    EXPECT_THROW(camera->SetHalfHeight(0), std::invalid_argument);
    // The limits themselves are refused: 180 degrees here, and equal near and far planes next.
    EXPECT_THROW(camera->SetFieldOfView(180), std::invalid_argument);
    EXPECT_THROW(camera->SetClipPlanes(5, 5), std::invalid_argument);
    EXPECT_THROW(camera->SetClipPlanes(0, 5), std::invalid_argument);
    // These are the defaults. The far plane still at 1000 shows that a refused near plane does not
    // let its valid partner through.
    EXPECT_FLOAT_EQ(camera->HalfHeight(), 5);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 60);
    EXPECT_FLOAT_EQ(camera->NearPlane(), 0.3f);
    EXPECT_FLOAT_EQ(camera->FarPlane(), 1000);
}

// A canvas drawn through the camera, as a scene document gives it: its pixels become world units
// of the camera's view, so a world height names a fixed place on the screen.
TEST_F(WorldCameraTest, ACanvasThroughTheCameraPutsItsPixelsAtTheCamerasWorldPoints) {
    // The canvas names its camera by reference: `ref` 1 points to the component with `id` 1. Its
    // plane distance of 10 from a camera at z -10 puts the canvas on z = 0.
    Documents::LoadScene(nlohmann::json::parse(R"({"objects": [
        {"name": "Camera", "tag": "MainView", "transform": {"localPosition": [0, 0, -10]},
         "components": [{"type": "engine.WorldCamera", "id": 1, "fields": {"halfHeight": 5}}]},
        {"name": "Canvas", "rect": true, "layer": 5, "components": [
         {"type": "engine.ui.Canvas", "fields": {"mode": 1, "viewCamera": {"ref": 1}, "planeDistance": 10}}]}]})"),
                         *World::Get().ActiveScene(), "camera canvas");
    Frame();
    // Stops here if the document logged an error, since the lookups below depend on what it made.
    ASSERT_EQ(Logged().Count(LogLevel::Error), 0);
    auto* camera = WorldCamera::Main();
    ASSERT_NE(camera, nullptr);
    auto* canvas = SceneObject::Find("Canvas")->GetComponent<ui::Canvas>();

    // 1920 pixels are the view's 10 units: pixel row 700.8 lies at world height -1.35.
    SceneObject* card = MakeBox(canvas->GetTransform(), "Card", {0, 700.8f, 1080, 200});
    // The card was added after the last frame, so it is laid out now, before its corners are read.
    ui::UISystem::RunLayout();
    Vector3 corners[4];
    RectOf(card)->WorldCorners(corners);
    // Row 700.8 * 10 / 1920 is 3.65 units above the view's bottom at -5, which gives -1.35. The
    // full 1080 pixels span 5.625 units, so the left edge is -2.8125.
    ExpectNear(corners[0], {-2.8125f, -1.35f, 0});
    ExpectNear(corners[2], {2.8125f, -1.35f + 200 * 10.0f / 1920, 0});

    // The camera and the canvas agree on where every world point of the canvas is on screen.
    for (Vector3 p : corners) {
        Vector2 byCanvas = canvas->WorldToScreen(p);
        Vector3 byCamera = camera->WorldToScreen(p);
        // These are pixels, not world units, hence the wider tolerance.
        EXPECT_NEAR(byCanvas.x, byCamera.x, 1e-2);
        EXPECT_NEAR(byCanvas.y, byCamera.y, 1e-2);
    }

    // Moving the camera carries the canvas with it at the next layout.
    camera->GetTransform()->SetPosition({0, 3, -10});
    Frame();
    RectOf(card)->WorldCorners(corners);
    // The card keeps its place in the view, so its lower edge rises by the same 3 units as the
    // camera.
    EXPECT_NEAR(corners[0].y, 3 - 1.35f, 1e-3);
}

}  // namespace
}  // namespace engine
