/*
 * Checks how camera textures choose, open, share and release a camera, using a scripted device
 * list or the host's default one. A texture is made by camera name, opened by Play, and gets its
 * picture only as frames run. Opening problems show as an error in the log and a texture that is
 * not playing. The device list and the permission check belong to the class, so they apply to
 * every texture in a test.
 */
#include "engine/media/WebCamTexture.h"

#include <optional>

#include <gtest/gtest.h>

#include "engine/device/Permissions.h"
#include "engine/testkit/EngineTest.h"

namespace engine {
namespace {

class WebCamTextureTest : public EngineTest {};

// The app's way of finding the front camera: the first device, in the platform's order, that
// faces the user.
std::optional<std::string> FirstFrontCamera() {
    for (auto& d : WebCamTexture::devices())
        if (d.isFrontFacing) return d.name;
    // Callers must check for this before dereferencing, unless they know the list holds a front
    // camera.
    return std::nullopt;
}

TEST_F(WebCamTextureTest, FrontCameraIsChosenFromTheDeviceList) {
    WebCamDeviceSpec back{"back", false};
    WebCamDeviceSpec front{"front", true};
    WebCamDeviceSpec wide{"front-wide", true};
    struct Case {
        const char* label;
        std::vector<WebCamDeviceSpec> devices;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"no camera", {}, std::nullopt},
        {"back only", {back}, std::nullopt},
        {"back then front", {back, front}, "front"},
        {"two front cameras", {back, wide, front}, "front-wide"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.label);
        WebCamTexture::SetDevices(c.devices);
        EXPECT_EQ(FirstFrontCamera(), c.expected);
        // The size shows that setting devices replaces the previous case's list instead of adding
        // to it.
        EXPECT_EQ(WebCamTexture::devices().size(), c.devices.size());
    }
}

TEST_F(WebCamTextureTest, HostDefaultsListABackThenAFrontCamera) {
    auto d = WebCamTexture::devices();
    // Stops the test here if the size is wrong, since the lines below index both entries.
    ASSERT_EQ(d.size(), 2u);
    EXPECT_FALSE(d[0].isFrontFacing);
    EXPECT_TRUE(d[1].isFrontFacing);
}

TEST_F(WebCamTextureTest, PictureTakesTheRequestedOrTheCamerasSizeOnceItArrives) {
    // Its picture is 1920 by 1080, mirrored and turned by 270 degrees, and arrives in the second
    // frame.
    WebCamDeviceSpec front{"front", true, 1920, 1080, true, 270, 2};
    WebCamTexture::SetDevices({front});
    auto requested = WebCamTexture::Create("front", 320, 570);
    // Until a picture arrives the size is a landscape placeholder of about 16:9, not the requested
    // 320 by 570, so layout code must wait for HasPicture before it trusts the size.
    EXPECT_EQ(requested->width(), WebCamTexture::kPlaceholderWidth);
    EXPECT_EQ(requested->height(), WebCamTexture::kPlaceholderHeight);
    EXPECT_NEAR(static_cast<float>(requested->width()) / requested->height(), 1.78f, 0.01f);
    requested->Play();
    EXPECT_TRUE(requested->isPlaying());
    Frame();
    // Playing but without a picture: mirroring and rotation also keep their neutral values until
    // it comes.
    EXPECT_FALSE(requested->HasPicture());
    EXPECT_FALSE(requested->videoVerticallyMirrored());
    EXPECT_EQ(requested->videoRotationAngle(), 0);
    Frame();
    EXPECT_TRUE(requested->HasPicture());
    EXPECT_TRUE(requested->didUpdateThisFrame());
    EXPECT_EQ(requested->width(), 320);
    EXPECT_EQ(requested->height(), 570);
    EXPECT_TRUE(requested->videoVerticallyMirrored());
    EXPECT_EQ(requested->videoRotationAngle(), 270);
    // Also frees the camera, which the second texture below needs, as the first one is still
    // alive.
    requested->Stop();
    EXPECT_FALSE(requested->isPlaying());
    EXPECT_FALSE(requested->didUpdateThisFrame());

    auto native = WebCamTexture::Create("front");
    native->Play();
    Frame();
    Frame();
    EXPECT_EQ(native->width(), 1920);
    EXPECT_EQ(native->height(), 1080);
}

TEST_F(WebCamTextureTest, CameraWhosePermissionIsDeniedOpensOnceItIsGranted) {
    Permissions::Reset();
    // Opening a camera now depends on the scripted permission, which Play asks about through this
    // check.
    WebCamTexture::SetPermissionCheck([] { return Permissions::HasUserAuthorized(Permissions::kCamera); });
    std::shared_ptr<WebCamTexture> front;
    bool denied = false;
    PermissionCallbacks callbacks;
    // The callbacks capture locals by reference, so they must run before this test returns; the
    // answerFrames calls see to that.
    callbacks.PermissionGranted = [&](const std::string&) {
        front = WebCamTexture::Create(*FirstFrontCamera(), 320, 570);
        front->Play();
    };
    callbacks.PermissionDenied = [&](const std::string&) { denied = true; };
    auto answerFrames = [this](int n) {
        for (int i = 0; i < n; ++i) {
            // Permission answers go first, so a camera opened by the granted callback already
            // takes part in the same round's frame.
            Permissions::OnFrame();
            Frame();
        }
    };

    auto early = WebCamTexture::Create(*FirstFrontCamera());
    // Refused at once, with the error logged. Dereferencing the camera name is fine here because
    // the default devices include a front camera.
    early->Play();
    EXPECT_FALSE(early->isPlaying());
    EXPECT_TRUE(log().Contains(LogLevel::Error,
                               "Cannot open camera \"Camera 1\": the camera permission is not granted"));

    Permissions::Script(Permissions::kCamera, PermissionAnswer::Denied, 1);
    Permissions::RequestUserPermission(Permissions::kCamera, callbacks);
    answerFrames(3);
    EXPECT_TRUE(denied);
    // A denial must not have made a texture; only the granted callback does.
    EXPECT_EQ(front, nullptr);

    Permissions::Script(Permissions::kCamera, PermissionAnswer::Granted, 1);
    Permissions::RequestUserPermission(Permissions::kCamera, callbacks);
    answerFrames(3);
    ASSERT_NE(front, nullptr);
    EXPECT_TRUE(front->isPlaying());
    EXPECT_TRUE(front->HasPicture());
    EXPECT_EQ(front->width(), 320);
    EXPECT_EQ(front->height(), 570);
    // Permission state is static, so it is put back for the tests that follow.
    Permissions::Reset();
}

TEST_F(WebCamTextureTest, OneCameraServesOneTextureAtATime) {
    auto first = WebCamTexture::Create("Camera 1");
    auto second = WebCamTexture::Create("Camera 1");
    first->Play();
    second->Play();
    EXPECT_FALSE(second->isPlaying());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Cannot open camera \"Camera 1\": another camera texture is using it"));
    first->Pause();
    second->Play();
    EXPECT_FALSE(second->isPlaying());  // a paused texture keeps its camera
    first->Stop();
    // The texture refused twice can simply be played again; a failed Play does not spoil it.
    second->Play();
    EXPECT_TRUE(second->isPlaying());
    // This works because second is the only owner; another copy of the pointer would keep the
    // camera taken.
    second.reset();  // a texture let go of frees its camera
    auto third = WebCamTexture::Create("Camera 1");
    third->Play();
    EXPECT_TRUE(third->isPlaying());
}

TEST_F(WebCamTextureTest, UnknownCameraNameIsAnError) {
    auto cam = WebCamTexture::Create("Camera 7");
    // The name is not checked when the texture is made, only when it is played.
    cam->Play();
    EXPECT_FALSE(cam->isPlaying());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Cannot open camera \"Camera 7\": there is no such camera"));
    WebCamTexture::SetDevices({});
    // With no devices listed, a texture can still be made without a name, and the failure again
    // waits for Play.
    auto none = WebCamTexture::Create();
    EXPECT_EQ(none->deviceName(), "");
    none->Play();
    EXPECT_FALSE(none->isPlaying());
}

TEST_F(WebCamTextureTest, PauseKeepsThePictureAndPlayGoesOn) {
    auto cam = WebCamTexture::Create("Camera 0", 640, 480);
    cam->Play();
    Frame();
    cam->Pause();
    EXPECT_FALSE(cam->isPlaying());
    Frame();
    EXPECT_FALSE(cam->didUpdateThisFrame());
    // The paused texture still holds its camera, so playing goes on with the size first asked for.
    cam->Play();
    Frame();
    EXPECT_TRUE(cam->didUpdateThisFrame());
    EXPECT_EQ(cam->width(), 640);
}

}  // namespace
}  // namespace engine
