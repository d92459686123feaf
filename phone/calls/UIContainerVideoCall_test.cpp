/*
 * Checks the scale of the corner window, first without a camera picture and then with one, and
 * that full screen ignores the camera.
 */
#include "phone/calls/UIContainerVideoCall.h"

#include <gtest/gtest.h>

#include "engine/device/Permissions.h"
#include "phone/calls/testkit/PlayGameSceneTest.h"

namespace {

class UIContainerVideoCallTest : public PlayGameSceneTest {};

TEST_F(UIContainerVideoCallTest, TheCornerWindowTakesTheCamerasRatioTimesItsOwnXScale) {
    struct Case {
        const char* label;
        float cameraXScale;
    };
    // No camera picture: the permission is refused.
    engine::Permissions::Script(engine::Permissions::kCamera, engine::PermissionAnswer::Denied, 1);
    Open();
    Tap(CellPath(Caller(true)));
    Run(0.5);
    ASSERT_FALSE(camera->CamAvailable());
    // The scene's own x scale is read while the list is built, before the loop changes it.
    for (const Case& c : {Case{"as placed", camera->GetTransform()->LocalScale().x}, Case{"halved", 0.5f}, Case{"doubled", 2}}) {
        SCOPED_TRACE(c.label);
        camera->GetTransform()->SetLocalScale({c.cameraXScale, 1, 1});
        Container()->SetVideoCallCornerLeftTop();
        // Without a picture the ratio is 1.78 times the camera's x scale: 0.89 when halved, 3.56
        // when doubled.
        EXPECT_FLOAT_EQ(WindowScale(), 1.78f * c.cameraXScale);
        EXPECT_EQ(Container()->GetTransform()->LocalScale(), engine::Vector3(1, 1, 1) * (1.78f * c.cameraXScale));
        Container()->SetVideoCallFullScreen();
        EXPECT_FLOAT_EQ(WindowScale(), 1.1f);
    }

    // Once a picture has played the window follows the picture's ratio.
    engine::Permissions::Script(engine::Permissions::kCamera, engine::PermissionAnswer::Granted, 1);
    camera->GetTransform()->SetLocalScale({1, 1, 1});
    camera->RequestCameraPermission();
    ASSERT_TRUE(RunUntil([this] { return camera->CamAvailable() && camera->BackCam()->HasPicture(); }, 60));
    Run(0.1);
    // The ratio is read only when the window is placed, so it has to be placed again. The expected
    // scale is about 0.56, against 1.78 without a picture at the same x scale of 1.
    Container()->SetVideoCallCornerLeftTop();
    EXPECT_FLOAT_EQ(WindowScale(), 320.0f / 570.0f);
}

}  // namespace
