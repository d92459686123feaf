/*
 * Checks that moves and zooms started through the manager bring both cameras to the target, and
 * that a second call takes over from the first part way. The fixture loads a scene of two cameras
 * and a manager whose camera list refers to them by component id, then keeps pointers to the live
 * objects. Each test starts a tween, lets some game time pass and reads the cameras' state.
 */
#include "foundation/core/CameraManager.h"

#include <gtest/gtest.h>

#include "engine/testkit/EngineTest.h"
#include "foundation/core/testkit/SceneDocument.h"

namespace {

using nlohmann::json;

class CameraManagerTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The lambda is called on the spot: object 1 with camera component 2 at x = 0.
        json camera = [](int id, int componentId, float x) {
            return json{{"name", "Camera"},
                        {"id", id},
                        {"transform", {{"localPosition", {x, 0, -10}}}},
                        {"components", json::array({{{"type", "engine.WorldCamera"}, {"id", componentId}}})}};
        }(1, 2, 0);
        // The copy needs ids of its own, 3 and 4, because the manager's list below tells the
        // cameras apart by component ids 2 and 4.
        json second = camera;
        second["id"] = 3;
        second["components"][0]["id"] = 4;
        second["transform"]["localPosition"] = {6, 0, -10};
        scenedoc::Load(json::array(
            {camera, second,
             {{"name", "Cameras"},
              {"components", json::array({{{"type", "CameraManager"},
                                           {"fields", {{"_cameras", json::array({scenedoc::RefTo(2), scenedoc::RefTo(4)})}}}}})}}}));
        manager = CameraManager::I();
        for (auto* c : engine::FindAll<engine::WorldCamera>()) cameras.push_back(c);
        ASSERT_EQ(cameras.size(), 2u);
    }
    CameraManager* manager = nullptr;
    std::vector<engine::WorldCamera*> cameras;
};

TEST_F(CameraManagerTest, MovesEveryCameraToTheTargetOverTheTime) {
    manager->DoMove({2, 3, -10}, 1.0f);
    // Half of the one second, so the move is still under way; the next 0.6 brings the total to
    // 1.1, past its end.
    Run(0.5);
    EXPECT_NE(cameras[0]->GetTransform()->Position(), (engine::Vector3{2, 3, -10}));
    Run(0.6);
    for (auto* camera : cameras) EXPECT_EQ(camera->GetTransform()->Position(), (engine::Vector3{2, 3, -10}));
}

TEST_F(CameraManagerTest, ANewMoveReplacesTheRunningOneWhereItStands) {
    manager->DoMove({100, 0, -10}, 1.0f);
    Run(0.25);
    // A point between 0 and 100. The new target of -1 lies behind it, so a single frame shows
    // whether the camera turned back.
    const float reached = cameras[0]->GetTransform()->Position().x;
    manager->DoMove({-1, 0, -10}, 1.0f);
    Frame();
    // Killed, not completed: the camera never jumps to the first target.
    EXPECT_LT(cameras[0]->GetTransform()->Position().x, reached);
    Run(1.1);
    for (auto* camera : cameras) EXPECT_EQ(camera->GetTransform()->Position(), (engine::Vector3{-1, 0, -10}));
}

TEST_F(CameraManagerTest, ZoomsEveryCameraAndANewZoomReplacesTheRunningOne) {
    manager->DoZoom(20, 1.0f);
    Run(0.25);
    const float reached = cameras[1]->HalfHeight();
    // The zoom towards 20 has to be above 5 by now, which leaves room for the drop towards 2 to
    // show after one frame.
    EXPECT_GT(reached, 5);
    manager->DoZoom(2, 0.5f);
    Frame();
    EXPECT_LT(cameras[1]->HalfHeight(), reached);
    Run(0.6);
    for (auto* camera : cameras) EXPECT_FLOAT_EQ(camera->HalfHeight(), 2);
}

}  // namespace
