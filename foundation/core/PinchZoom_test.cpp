/*
 * Feeds simulated touches to a loaded pinch zoom and reads the result from the camera's position.
 * The camera is turned so that forward travel shows up in x alone, which lets the tests check
 * distance through Travel and drift through y and z. Other tests call the zoom methods directly,
 * bypassing touches and speed.
 */
#include "foundation/core/PinchZoom.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/object/Documents.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"
#include "engine/ui/Input.h"
#include "engine/world/WorldCamera.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::ui::Input;
using nlohmann::json;

// A main camera at (1, 2, 3) that looks along +x, and a pinch zoom of speed 0.5.
class PinchZoomTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto cameraObject = engine::SceneObject::Create("Camera");
        // The tag is what makes this the main camera; the last test takes it away again.
        cameraObject->SetTag(engine::WorldCamera::kMainTag);
        cameraObject->AddComponent<engine::WorldCamera>();
        camera = cameraObject->GetTransform();
        camera->SetPosition({1, 2, 3});
        // A quarter turn about y points the forward axis along +x.
        camera->SetRotation(engine::Quaternion::Euler(0, 90, 0));
        // The speed is private, so it is set by loading a scene document through the registered
        // field name. The type and field strings must match those in the type's registration.
        json doc = {{"objects", json::array({{{"name", "Zoom"},
                                              {"components", json::array({{{"type", "PinchZoom"},
                                                                           {"fields", {{"_zoomSpeed", 0.5}}}}})}}})}};
        engine::Documents::LoadScene(doc, *engine::World::Get().ActiveScene(), "zoom");
        zoom = engine::SceneObject::Find("Zoom")->GetComponent<PinchZoom>();
    }
    // How far the camera went along its forward axis (+x) since the start.
    float Travel() const { return camera->Position().x - 1; }

    engine::Transform* camera = nullptr;
    PinchZoom* zoom = nullptr;
};

struct Fingers {
    const char* name;
    std::vector<Vector2> down;   // where the fingers come down
    std::vector<Vector2> moved;  // where they are one frame later
    float travel;                // forward travel of the camera that the move gives
};

TEST_F(PinchZoomTest, TheChangeOfTheFingersDistanceMovesTheCameraAlongItsForwardAxis) {
    // Travel is the change in distance times 0.5: 180 - 100 = 80 gives 40, and 60 - 100 = -40
    // gives -20. Three fingers give 0 despite spreading, because just an exact count of two is
    // handled, and two moving together keep their distance.
    const Fingers cases[] = {
        {"one finger", {{100, 100}}, {{300, 100}}, 0},
        {"three fingers spreading", {{100, 100}, {200, 100}, {300, 100}}, {{0, 100}, {200, 100}, {400, 100}}, 0},
        {"two resting", {{100, 100}, {200, 100}}, {{100, 100}, {200, 100}}, 0},
        {"two moving together", {{100, 100}, {200, 100}}, {{150, 160}, {250, 160}}, 0},
        {"spread from 100 to 180 apart", {{100, 100}, {200, 100}}, {{60, 100}, {240, 100}}, 40},
        {"pinch from 100 to 60 apart", {{100, 100}, {200, 100}}, {{120, 100}, {180, 100}}, -20},
    };
    for (const Fingers& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from the same place, as travel would otherwise add up.
        camera->SetPosition({1, 2, 3});
        for (std::size_t i = 0; i < c.down.size(); ++i) Input::TouchDown(static_cast<int>(i), c.down[i]);
        Frame();
        EXPECT_FLOAT_EQ(Travel(), 0);  // fingers coming down have not moved yet
        for (std::size_t i = 0; i < c.moved.size(); ++i) Input::TouchMove(static_cast<int>(i), c.moved[i]);
        Frame();
        EXPECT_NEAR(Travel(), c.travel, 1e-3);
        EXPECT_NEAR(camera->Position().y, 2, 1e-4);
        EXPECT_NEAR(camera->Position().z, 3, 1e-4);
        // The fingers are lifted and frames run before the next case reuses the same touch
        // numbers.
        for (std::size_t i = 0; i < c.down.size(); ++i) Input::TouchUp(static_cast<int>(i));
        Frame();
        Frame();
    }
}

TEST_F(PinchZoomTest, ZoomInAndOutMoveTheMainCameraWithoutLimit) {
    // Called directly, so the amount is in world units and the 0.5 speed plays no part. Going back
    // 5000 from 2500 ends at -2500, past the start.
    zoom->ZoomIn(2500);
    EXPECT_NEAR(Travel(), 2500, 1e-2);
    zoom->ZoomOut(5000);
    EXPECT_NEAR(Travel(), -2500, 1e-2);
}

TEST_F(PinchZoomTest, WithoutAMainCameraItWarnsOnce) {
    // Only the tag changes, so the camera pointer stays usable for checking that nothing moved.
    camera->Owner()->SetTag("Untagged");
    zoom->ZoomIn(1);
    zoom->ZoomOut(1);
    EXPECT_FLOAT_EQ(Travel(), 0);
    int warnings = 0;
    // The comparison adds 1 for a match and 0 otherwise; two calls without a camera must leave a
    // total of one.
    for (const auto& e : Logged().Entries()) warnings += e.text == "PinchZoom: there is no main camera to move";
    EXPECT_EQ(warnings, 1);
}

}  // namespace
