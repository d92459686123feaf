/*
 * Tests the camera component with scripted devices and permission answers in a small scene loaded
 * from JSON. The fixture joins the two simulations: feeds ask the permission store whether they
 * may open, and a frame hook delivers the scripted answers, so a request is answered only while
 * frames run. No permission is granted at the start, so a test that wants a picture calls Grant or
 * scripts a granting answer. UntilPicture then waits for the first image and for the fixed step
 * that reads it. Tests with several cases reuse one component and stop the camera between cases.
 */
#include "phone/devices/PhoneCamera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/device/Permissions.h"
#include "engine/loop/Engine.h"
#include "engine/loop/FrameHooks.h"
#include "engine/object/Documents.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"

namespace {

using engine::CameraFeed;
using engine::CameraInfoSpec;
using engine::PermissionAnswer;
using engine::Permissions;

// The camera component on a holder whose x scale the corner window reads, and the picture it
// fills in a window of its own, hidden until a camera opens.
const char* kScene = R"({"objects": [
  {"name": "CamHolder", "rect": true, "transform": {"localScale": [0.5, 0.5, 1]},
   "components": [{"type": "PhoneCamera", "fields": {"background": {"ref": 11}, "fit": {"ref": 12}}}]},
  {"name": "Window", "rect": true, "children": [
     {"name": "Picture", "rect": true, "active": false,
      "components": [{"type": "engine.ui.TextureImage", "id": 11}, {"type": "engine.ui.AspectKeeper", "id": 12}]}
  ]}
]})";

// The back camera comes first, so in the default list it is place 0 and the front camera place 1.
// The 1280 by 720 given here differs from the requested 320 by 570, and the ratio tests expect the
// requested size.
const CameraInfoSpec kBack{"back", false, 1280, 720, false, 90, 1};
const CameraInfoSpec kFront{"front", true, 1280, 720, false, 270, 1};

class PhoneCameraTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Permissions::Reset();
        // Lets the simulated camera refuse to play while the permission is missing, as the test of
        // a camera that will not open needs.
        CameraFeed::SetPermissionCheck([] { return Permissions::HasUserAuthorized(Permissions::kCamera); });
        _permissionHook = engine::FrameHooks::Add(engine::FramePhase::Queue, [] { Permissions::OnFrame(); });
        CameraFeed::SetDevices({kBack, kFront});
        engine::Documents::LoadScene(nlohmann::json::parse(kScene), *engine::World::Get().ActiveScene(), "camera");
        // A log entry during loading fails the set-up here, and the test body is then skipped
        // instead of running on a badly bound scene.
        ASSERT_TRUE(Logged().Entries().empty()) << Logged().Entries().front().text;
        holder = engine::SceneObject::Find("CamHolder");
        camera = holder->GetComponent<PhoneCamera>();
        // The picture starts inactive, so it is reached through its parent's transform and not by
        // a search for its name.
        picture = engine::SceneObject::Find("Window")->GetTransform()->Find("Picture")->Owner();
        image = picture->GetComponent<engine::ui::TextureImage>();
        fit = picture->GetComponent<engine::ui::AspectKeeper>();
        Frame();
    }
    void TearDown() override {
        engine::FrameHooks::Remove(_permissionHook);
        Permissions::Reset();
        EngineTest::TearDown();
    }
    void Grant() { Permissions::SetAuthorized(Permissions::kCamera, true); }
    // Until the first picture has come in and a fixed step has read it.
    void UntilPicture() {
        // A failed assertion in this helper leaves only the helper; the calling test goes on and
        // reports its own failures as well.
        ASSERT_TRUE(RunUntil([this] { return camera->BackCam() && camera->BackCam()->HasPicture(); }, 30));
        Run(0.1);
    }
    bool PictureShown() const { return picture->IsActiveSelf(); }

    engine::SceneObject* holder = nullptr;
    PhoneCamera* camera = nullptr;
    engine::SceneObject* picture = nullptr;
    engine::ui::TextureImage* image = nullptr;
    engine::ui::AspectKeeper* fit = nullptr;

private:
    // The id under which set-up added the permission hook; tear-down removes the hook by it.
    int _permissionHook = 0;
};

TEST_F(PhoneCameraTest, BeforeAnyPictureTheRatioIsTheDefaultTimesTheOwnXScale) {
    struct Case {
        const char* label;
        float xScale;
    };
    for (const Case& c : {Case{"as placed", 0.5f}, Case{"unscaled", 1.0f}, Case{"doubled", 2.0f}}) {
        SCOPED_TRACE(c.label);
        // The y scale of 3 would show up in the result if anything but x were used. The last case
        // leaves x at 2, which is why the checks after the permission requests expect 1.78 × 2 =
        // 3.56.
        holder->GetTransform()->SetLocalScale({c.xScale, 3, 1});
        EXPECT_FLOAT_EQ(camera->GetRatio(), 1.78f * c.xScale);
    }
    // Asking for the permission, whatever the answer, keeps it and opens nothing.
    for (PermissionAnswer answer : {PermissionAnswer::Denied, PermissionAnswer::DeniedAndDontAskAgain}) {
        Permissions::Script(Permissions::kCamera, answer, 1);
        camera->Init();
        Run(0.2);
        EXPECT_FLOAT_EQ(camera->GetRatio(), 1.78f * 2.0f);
        EXPECT_EQ(camera->BackCam(), nullptr);
        EXPECT_FALSE(PictureShown());
    }
    // Neither refusal authorizes the camera, so the second Init has to ask again.
    EXPECT_EQ(Permissions::Requests().size(), 2u);
}

TEST_F(PhoneCameraTest, OpeningAPlaceOutsideTheCountedDevicesChangesNothing) {
    Grant();
    camera->OpenCamera(0);  // nothing counted yet
    EXPECT_EQ(camera->BackCam(), nullptr);
    EXPECT_FALSE(camera->CamAvailable());

    camera->SetupCamera();
    ASSERT_EQ(camera->Length(), 2);
    camera->OpenCamera(0);
    UntilPicture();
    CameraFeed* open = camera->BackCam();
    // With two devices counted, 2 is the first place past the end and -1 the last one before the
    // start.
    for (int index : {2, 3, -1}) {
        SCOPED_TRACE(index);
        camera->OpenCamera(index);
        // The same feed object proves that nothing was closed and reopened, since each opening
        // creates a new one.
        EXPECT_EQ(camera->BackCam(), open);
        EXPECT_TRUE(open->IsPlaying());
        EXPECT_EQ(camera->CamIndex(), 0);
        EXPECT_TRUE(camera->CamAvailable());
    }
}

TEST_F(PhoneCameraTest, ThePictureTakesTheCamerasRatioMirroringAndRotation) {
    struct Case {
        const char* label;
        bool front;
        bool mirrored;
        float expectedScaleY;
    };
    // The mirroring flag decides the y scale only for the back camera; both front cases expect -1.
    const Case cases[] = {
        {"front, not mirrored", true, false, -1},
        {"front, mirrored", true, true, -1},
        {"back, not mirrored", false, false, 1},
        {"back, mirrored", false, true, -1},
    };
    Grant();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CameraInfoSpec device = c.front ? kFront : kBack;
        device.verticallyMirrored = c.mirrored;
        // A list of one device makes place 0 the camera under test, whichever way it faces.
        CameraFeed::SetDevices({device});
        camera->SetupCamera();
        camera->OpenCamera(0);
        UntilPicture();
        EXPECT_EQ(camera->IsFront(), c.front);
        EXPECT_EQ(image->GetTexture(), camera->BackCam());
        EXPECT_TRUE(PictureShown());
        EXPECT_FLOAT_EQ(camera->Ratio(), 320.0f / 570.0f);
        EXPECT_FLOAT_EQ(fit->AspectRatio(), 320.0f / 570.0f);
        // The holder's x scale is 0.5 in the scene, so the result is half of 320/570, about 0.28.
        EXPECT_FLOAT_EQ(camera->GetRatio(), 0.5f * 320.0f / 570.0f);
        EXPECT_EQ(picture->GetTransform()->LocalScale(), engine::Vector3(1, c.expectedScaleY, 1));
        float z = picture->GetTransform()->LocalAngles().z;
        // Both sides are brought into 0 to 360, because an angle may be kept as -90 or as 270. A
        // device rotation of 90 expects 270, and one of 270 expects 90.
        EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f), std::fmod(360.0f - device.rotationAngle, 360.0f), 0.01f);
        // Hides the picture again, so that the next case has to show it by its own opening.
        camera->StopCamera();
    }
}

TEST_F(PhoneCameraTest, APictureWithoutHeightKeepsTheLastRatio) {
    Grant();
    camera->RequestCameraPermission();
    UntilPicture();
    ASSERT_FLOAT_EQ(camera->Ratio(), 320.0f / 570.0f);
    // A feed of zero height stands for a frame whose ratio cannot be computed; without the
    // component's check this would divide by zero.
    camera->BackCam()->SetSize(320, 0);
    Run(0.1);
    EXPECT_FLOAT_EQ(camera->Ratio(), 320.0f / 570.0f);
    EXPECT_FLOAT_EQ(fit->AspectRatio(), 320.0f / 570.0f);
    // The rest of the correction goes on.
    EXPECT_EQ(picture->GetTransform()->LocalScale(), engine::Vector3(1, -1, 1));
}

TEST_F(PhoneCameraTest, TheFrontCameraOpensAtOnceOrOnceThePermissionIsGranted) {
    struct Case {
        const char* label;
        bool alreadyGranted;
        PermissionAnswer answer;
        bool opens;
    };
    const Case cases[] = {
        {"already granted", true, PermissionAnswer::Granted, true},
        {"granted when asked", false, PermissionAnswer::Granted, true},
        {"denied", false, PermissionAnswer::Denied, false},
        {"denied for good", false, PermissionAnswer::DeniedAndDontAskAgain, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Clears the grant and the request list of the case before; otherwise the refusal cases
        // would start out authorized.
        Permissions::Reset();
        if (c.alreadyGranted) Grant();
        Permissions::Script(Permissions::kCamera, c.answer, 2);
        camera->RequestCameraPermission();
        Run(0.2);
        EXPECT_EQ(camera->CamAvailable(), c.opens);
        EXPECT_EQ(PictureShown(), c.opens);
        // A request is expected exactly when the permission was not there beforehand; the answer
        // scripted for the first case is never asked for.
        EXPECT_EQ(Permissions::Requests().empty(), c.alreadyGranted);
        // In the refusal cases BackCam() still returns the stopped feed of an earlier case, so its
        // details say nothing there.
        if (c.opens) {
            EXPECT_EQ(camera->BackCam()->DeviceName(), "front");
            EXPECT_EQ(camera->BackCam()->RequestedWidth(), 320);
            EXPECT_EQ(camera->BackCam()->RequestedHeight(), 570);
            EXPECT_EQ(camera->CamIndex(), 1);
            EXPECT_EQ(camera->Length(), 2);
            EXPECT_TRUE(camera->IsFront());
        }
        // Without this stop, the refusal cases would find the camera and the picture of the
        // granted case still open.
        camera->StopCamera();
    }
}

TEST_F(PhoneCameraTest, MissingCamerasLeaveTheCameraClosed) {
    Grant();
    CameraFeed::SetDevices({});
    camera->SetupCamera();
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::Info, "No Camera detected"));
    EXPECT_EQ(camera->Length(), 0);

    CameraFeed::SetDevices({kBack});
    camera->OpenFrontCamera();
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::Info, "Unable to find back camera"));
    // The device is counted although it does not face front; only the opening fails.
    EXPECT_EQ(camera->Length(), 1);
    EXPECT_FALSE(camera->CamAvailable());
    EXPECT_FALSE(PictureShown());
}

TEST_F(PhoneCameraTest, ACameraThatWillNotOpenShowsNothing) {
    // Without the permission the phone refuses the camera.
    CameraFeed::SetDevices({kBack, kFront});
    camera->SetupCamera();
    // Place 1 lies within the counted devices, so the range checks pass and it is the feed itself
    // that refuses to play.
    camera->OpenCamera(1);
    Run(0.1);
    EXPECT_FALSE(camera->CamAvailable());
    EXPECT_FALSE(PictureShown());
}

TEST_F(PhoneCameraTest, NextCameraWalksTheListAndWrapsToTheFirst) {
    Grant();
    camera->SetupCamera();
    camera->OpenCamera(0);
    std::vector<std::string> opened;
    for (int i = 0; i < 3; ++i) {
        camera->NextCamera();
        Frame();
        opened.push_back(camera->BackCam()->DeviceName());
    }
    // Starting from place 0, the three steps go to 1, wrap to 0 and go to 1 again.
    EXPECT_EQ(opened, (std::vector<std::string>{"front", "back", "front"}));
    EXPECT_TRUE(camera->CamAvailable());
}

TEST_F(PhoneCameraTest, AroundAPauseOnlyAnOpenCameraIsReopened) {
    Grant();
    camera->RequestCameraPermission();
    UntilPicture();
    // Used only up to the frame that reopens the camera: the component then takes a new feed, and
    // the old one may be freed.
    CameraFeed* before = camera->BackCam();
    engine::Engine::Background(5);
    EXPECT_FALSE(before->IsPlaying());
    EXPECT_FALSE(PictureShown());
    // The return from the background takes effect in this frame; before it, the camera is still
    // closed.
    Frame();
    ASSERT_TRUE(camera->CamAvailable());
    EXPECT_TRUE(camera->BackCam()->IsPlaying());
    EXPECT_EQ(camera->BackCam()->DeviceName(), "front");
    EXPECT_TRUE(PictureShown());

    // Stopped by hand before the second pause, so the pause records a closed camera and the return
    // must leave it closed.
    camera->StopCamera();
    engine::Engine::Background(5);
    Run(0.2);
    EXPECT_FALSE(camera->CamAvailable());
    EXPECT_FALSE(camera->BackCam()->IsPlaying());
    EXPECT_FALSE(PictureShown());
}

TEST_F(PhoneCameraTest, ACameraIsFreeForOthersOnceItsComponentIsGone) {
    Grant();
    camera->RequestCameraPermission();
    UntilPicture();
    // The picture still holds the texture; the camera must not stay busy with it.
    engine::Object::Destroy(holder);
    // Destroy takes effect with the frame; `holder` and `camera` must not be used after it.
    Frame();
    ASSERT_NE(image->GetTexture(), nullptr);
    auto other = CameraFeed::Create("front");
    other->Play();
    // The front camera can play for a second feed only because the component stopped its own feed
    // when it was destroyed.
    EXPECT_TRUE(other->IsPlaying());
}

}  // namespace
