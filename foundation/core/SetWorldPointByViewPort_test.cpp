/*
 * Places an object by a viewport point with a known camera and screen size, so the expected world
 * position can be worked out by hand, then repeats it without a camera. Build sets up the scene
 * and runs the frame in which the component starts.
 */
#include "foundation/core/SetWorldPointByViewPort.h"

#include <gtest/gtest.h>

#include "engine/object/Find.h"
#include "engine/testkit/EngineTest.h"
#include "engine/ui/Screen.h"
#include "engine/world/WorldCamera.h"
#include "foundation/core/testkit/SceneDocument.h"

namespace {

using nlohmann::json;

class SetWorldPointByViewPortTest : public engine::EngineTest {
protected:
    void Build(bool withCamera) {
        // The width is half the height, so a camera with halfHeight 4 shows 8 units vertically and
        // 8 * 1000 / 2000 = 4 horizontally.
        engine::ui::Screen::SetResolution(1000, 2000);
        // The starting point (7, 7, 7) differs from the expected result on each axis, so a move
        // and a stay cannot be confused.
        json objects = json::array({{{"name", "Badge"},
                                     {"transform", {{"localPosition", {7, 7, 7}}}},
                                     {"components", json::array({{{"type", "SetWorldPointByViewPort"},
                                                                  {"fields", {{"_viewPos", {1, 0.25}}}}}})}}});
        if (withCamera)
            objects.push_back({{"name", "Camera"},
                               {"tag", engine::WorldCamera::kMainTag},
                               {"transform", {{"localPosition", {2, 3, -10}}}},
                               {"components", json::array({{{"type", "engine.WorldCamera"}, {"fields", {{"halfHeight", 4}}}}})}});
        scenedoc::Load(objects);
        Frame();
    }
    engine::Vector3 Where() { return engine::FindFirst<SetWorldPointByViewPort>()->GetTransform()->Position(); }
};

TEST_F(SetWorldPointByViewPortTest, MovesToTheMainCamerasViewportPointOnThePlaneZeroAtStart) {
    Build(true);
    // 8 high and 4 wide around (2, 3): the right edge is x = 4, a quarter up is y = 1.
    const engine::Vector3 at = Where();
    EXPECT_NEAR(at.x, 4, 1e-5);
    EXPECT_NEAR(at.y, 1, 1e-5);
    // Compared exactly, because z is assigned and not computed.
    EXPECT_EQ(at.z, 0);
}

TEST_F(SetWorldPointByViewPortTest, WithoutAMainCameraWarnsAndStays) {
    Build(false);
    EXPECT_EQ(Where(), (engine::Vector3{7, 7, 7}));
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::Warning,
                                  "SetWorldPointByViewPort: there is no main camera to place this object by"));
}

}  // namespace
