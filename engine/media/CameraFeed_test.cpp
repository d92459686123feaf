/*
 * Checks camera choice, the arrival of pictures, permission, exclusive use and pausing, with fake
 * devices and hand-driven frames. Play only opens a camera; a picture needs Frame() calls
 * afterwards, as many as the device's framesToFirstPicture. Tests that don't call SetDevices rely
 * on the default list, where "Camera 0" faces back and "Camera 1" faces front. Refused opens show
 * up as a texture that isn't playing, mostly together with a logged error.
 */
#include "engine/media/CameraFeed.h"

#include <optional>

#include <gtest/gtest.h>

#include "engine/device/Permissions.h"
#include "engine/testkit/EngineTest.h"

namespace engine {
namespace {

class CameraFeedTest : public EngineTest {};

// The app's way of finding the front camera: the first device, in the platform's order, that
// faces the user.
std::optional<std::string> FirstFrontCamera() {
    // The name is returned as a copy, since the list from Devices() is a temporary that ends with
    // the loop.
    for (auto& d : CameraFeed::Devices())
        if (d.isFrontFacing) return d.name;
    return std::nullopt;
}

TEST_F(CameraFeedTest, FrontCameraIsChosenFromTheDeviceList) {
    CameraInfoSpec back{"back", false};
    CameraInfoSpec front{"front", true};
    CameraInfoSpec wide{"front-wide", true};
    struct Case {
        const char* label;
        std::vector<CameraInfoSpec> devices;
        std::optional<std::string> expected;
    };
    // The last case puts the wide camera before the plain front one, so list order alone decides
    // the answer.
    const Case cases[] = {
        {"no camera", {}, std::nullopt},
        {"back only", {back}, std::nullopt},
        {"back then front", {back, front}, "front"},
        {"two front cameras", {back, wide, front}, "front-wide"},
    };
    for (auto& c : cases) {
        // Adds the case's label to failure messages, as all cases share the same assertions.
        SCOPED_TRACE(c.label);
        CameraFeed::SetDevices(c.devices);
        EXPECT_EQ(FirstFrontCamera(), c.expected);
        EXPECT_EQ(CameraFeed::Devices().size(), c.devices.size());
    }
}

TEST_F(CameraFeedTest, HostDefaultsListABackThenAFrontCamera) {
    auto d = CameraFeed::Devices();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_FALSE(d[0].isFrontFacing);
    EXPECT_TRUE(d[1].isFrontFacing);
}

TEST_F(CameraFeedTest, PictureTakesTheRequestedOrTheCamerasSizeOnceItArrives) {
    // The last value makes the first picture take two frames; size, mirroring and rotation all
    // differ from the defaults, so a value that was never applied would be noticed.
    CameraInfoSpec front{"front", true, 1920, 1080, true, 270, 2};
    CameraFeed::SetDevices({front});
    auto requested = CameraFeed::Create("front", 320, 570);
    EXPECT_EQ(requested->Width(), CameraFeed::kPlaceholderWidth);
    EXPECT_EQ(requested->Height(), CameraFeed::kPlaceholderHeight);
    // 16 / 9 is about 1.778, within the 0.01 tolerance.
    EXPECT_NEAR(static_cast<float>(requested->Width()) / requested->Height(), 1.78f, 0.01f);
    requested->Play();
    EXPECT_TRUE(requested->IsPlaying());
    // The countdown goes from 2 to 1 here, so the texture still reports placeholder values; the
    // next frame brings it to 0.
    Frame();
    EXPECT_FALSE(requested->HasPicture());
    EXPECT_FALSE(requested->IsMirrored());
    EXPECT_EQ(requested->RotationAngle(), 0);
    Frame();
    EXPECT_TRUE(requested->HasPicture());
    EXPECT_TRUE(requested->HasNewFrame());
    EXPECT_EQ(requested->Width(), 320);
    EXPECT_EQ(requested->Height(), 570);
    EXPECT_TRUE(requested->IsMirrored());
    EXPECT_EQ(requested->RotationAngle(), 270);
    // Also frees "front" for the texture below, which could not open it while this one was playing
    // or paused.
    requested->Stop();
    EXPECT_FALSE(requested->IsPlaying());
    EXPECT_FALSE(requested->HasNewFrame());

    auto native = CameraFeed::Create("front");
    native->Play();
    Frame();
    Frame();
    EXPECT_EQ(native->Width(), 1920);
    EXPECT_EQ(native->Height(), 1080);
}

TEST_F(CameraFeedTest, CameraWhosePermissionIsDeniedOpensOnceItIsGranted) {
    Permissions::Reset();
    // The check runs on each Play that finds its device, so a later grant takes effect without
    // installing it again.
    CameraFeed::SetPermissionCheck([] { return Permissions::HasUserAuthorized(Permissions::kCamera); });
    std::shared_ptr<CameraFeed> front;
    bool denied = false;
    PermissionReplies callbacks;
    callbacks.PermissionGranted = [&](const std::string&) {
        // Dereferencing the optional needs a front camera in the list; the default one supplies
        // "Camera 1".
        front = CameraFeed::Create(*FirstFrontCamera(), 320, 570);
        front->Play();
    };
    callbacks.PermissionDenied = [&](const std::string&) { denied = true; };
    // Permission replies are driven before the engine frame, so a camera opened by a reply can
    // deliver its picture in that same round.
    auto answerFrames = [this](int n) {
        for (int i = 0; i < n; ++i) {
            Permissions::OnFrame();
            Frame();
        }
    };

    // This refused texture stays alive to the end, yet doesn't block the later one, because it
    // never held the camera.
    auto early = CameraFeed::Create(*FirstFrontCamera());
    early->Play();
    EXPECT_FALSE(early->IsPlaying());
    EXPECT_TRUE(Logged().Contains(LogLevel::Error,
                               "Cannot open camera \"Camera 1\": the camera permission is not granted"));

    Permissions::Script(Permissions::kCamera, PermissionAnswer::Denied, 1);
    Permissions::RequestUserPermission(Permissions::kCamera, callbacks);
    answerFrames(3);
    EXPECT_TRUE(denied);
    // Only the granted callback creates the texture, so null shows that it didn't run.
    EXPECT_EQ(front, nullptr);

    Permissions::Script(Permissions::kCamera, PermissionAnswer::Granted, 1);
    Permissions::RequestUserPermission(Permissions::kCamera, callbacks);
    answerFrames(3);
    ASSERT_NE(front, nullptr);
    EXPECT_TRUE(front->IsPlaying());
    // The default camera needs one frame, so three rounds leave room for both the reply and the
    // picture.
    EXPECT_TRUE(front->HasPicture());
    EXPECT_EQ(front->Width(), 320);
    EXPECT_EQ(front->Height(), 570);
    // Permission state is reached through static calls, so it is reset at the end as well as at
    // the start.
    Permissions::Reset();
}

TEST_F(CameraFeedTest, OneCameraServesOneTextureAtATime) {
    // Creating two textures for one camera is allowed; the conflict arises only in Play.
    auto first = CameraFeed::Create("Camera 1");
    auto second = CameraFeed::Create("Camera 1");
    first->Play();
    second->Play();
    EXPECT_FALSE(second->IsPlaying());
    EXPECT_TRUE(Logged().Contains(LogLevel::Error, "Cannot open camera \"Camera 1\": another camera texture is using it"));
    first->Pause();
    second->Play();
    EXPECT_FALSE(second->IsPlaying());  // a paused texture keeps its camera
    first->Stop();
    second->Play();
    EXPECT_TRUE(second->IsPlaying());
    second.reset();  // a texture let go of frees its camera
    auto third = CameraFeed::Create("Camera 1");
    third->Play();
    EXPECT_TRUE(third->IsPlaying());
}

TEST_F(CameraFeedTest, UnknownCameraNameIsAnError) {
    // Create accepts any name; the lookup that fails happens in Play.
    auto cam = CameraFeed::Create("Camera 7");
    cam->Play();
    EXPECT_FALSE(cam->IsPlaying());
    EXPECT_TRUE(Logged().Contains(LogLevel::Error, "Cannot open camera \"Camera 7\": there is no such camera"));
    // With no devices an empty name has nothing to resolve to, so it stays empty and matches no
    // camera.
    CameraFeed::SetDevices({});
    auto none = CameraFeed::Create();
    EXPECT_EQ(none->DeviceName(), "");
    none->Play();
    EXPECT_FALSE(none->IsPlaying());
}

TEST_F(CameraFeedTest, PauseKeepsThePictureAndPlayGoesOn) {
    auto cam = CameraFeed::Create("Camera 0", 640, 480);
    cam->Play();
    // One frame suffices for "Camera 0", so the picture has arrived before the pause.
    Frame();
    cam->Pause();
    EXPECT_FALSE(cam->IsPlaying());
    Frame();
    EXPECT_FALSE(cam->HasNewFrame());
    cam->Play();
    // Resuming starts no new countdown: the first frame after Play already counts as new, and the
    // size stays at 640.
    Frame();
    EXPECT_TRUE(cam->HasNewFrame());
    EXPECT_EQ(cam->Width(), 640);
}

}  // namespace
}  // namespace engine
