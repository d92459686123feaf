/*
 * Opens one camera feed at a time, shows it in the background image and corrects that image on
 * each fixed step. Every opening closes the running feed, creates a new one and ends in
 * ShowPicture, which decides whether the camera counts as open. OpenCamera accepts only places
 * below `length`, so SetupCamera or OpenFrontCamera has to count the devices first. `camIndex`
 * survives a stop, which is what lets ResumeCamera and the return from a pause reopen the same
 * place.
 */
#include "phone/devices/PhoneCamera.h"

#include "engine/core/Log.h"
#include "engine/device/Permissions.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"

RINGLET_DEFINE_TYPE(PhoneCamera, "PhoneCamera") {
    type.Field("background", &PhoneCamera::background).Field("fit", &PhoneCamera::fit);
    type.Method("Init", &PhoneCamera::Init)
        .Method("InitRatio", &PhoneCamera::InitRatio)
        .Method("StartCamera", &PhoneCamera::StartCamera)
        .Method("RequestCameraPermission", &PhoneCamera::RequestCameraPermission)
        .Method("NextCamera", &PhoneCamera::NextCamera)
        .Method("StopCamera", &PhoneCamera::StopCamera)
        .Method("ResumeCamera", &PhoneCamera::ResumeCamera);
}

namespace {

bool HasCameraPermission() { return engine::Permissions::HasUserAuthorized(PhoneCamera::kCameraPermission); }

}  // namespace

void PhoneCamera::Init() {
    if (HasCameraPermission()) {
        ratio = kDefaultRatio;
        return;
    }
    // The answer can arrive after this component is gone; the Ref then yields null and the reply
    // does nothing.
    engine::Ref<PhoneCamera> self(this);
    auto resetRatio = [self](const std::string&) {
        if (PhoneCamera* camera = self.Get()) camera->ratio = kDefaultRatio;
    };
    engine::PermissionReplies replies;
    replies.PermissionGranted = resetRatio;
    replies.PermissionDenied = resetRatio;
    replies.PermissionDeniedAndDontAskAgain = resetRatio;
    engine::Permissions::RequestUserPermission(kCameraPermission, replies);
}

void PhoneCamera::InitRatio() { ratio = kDefaultRatio; }

// Without the permission this returns quietly and asks for nothing; asking is left to Init and
// RequestCameraPermission.
void PhoneCamera::StartCamera() {
    if (!HasCameraPermission()) return;
    SetupCamera();
    OpenCamera(0);
}

void PhoneCamera::SetupCamera() {
    // Call this before a camera picture is in the image, or the camera's texture is what gets
    // remembered.
    defaultBackground = background ? background->GetTexture() : nullptr;
    int count = static_cast<int>(engine::CameraFeed::Devices().size());
    if (count == 0) {
        // `length` keeps its earlier value here. If it was 2, OpenCamera(0) passes the first range
        // check and is stopped by the one against the fresh device list.
        engine::Log::Info("No Camera detected", this);
        return;
    }
    length = count;
}

void PhoneCamera::OpenCamera(int index) {
    // A place before the list is as far outside it as one past its end.
    if (length < 1 || index < 0 || index >= length) return;
    auto devices = engine::CameraFeed::Devices();
    // The list may have shrunk since it was counted.
    if (index >= static_cast<int>(devices.size())) return;
    // Closing comes after both range checks, so a refused index leaves the running camera and its
    // picture untouched.
    CloseRunningCamera();
    camIndex = index;
    backCam = engine::CameraFeed::Create(devices[index].name, kRequestedWidth, kRequestedHeight);
    isFront = devices[index].isFrontFacing;
    ShowPicture();
}

void PhoneCamera::RequestCameraPermission() {
    if (HasCameraPermission()) {
        OpenFrontCamera();
        return;
    }
    engine::Ref<PhoneCamera> self(this);
    engine::PermissionReplies replies;
    // Only the granted reply is set, so a refusal changes nothing here.
    replies.PermissionGranted = [self](const std::string& permissionName) {
        if (PhoneCamera* camera = self.Get()) camera->PermissionCallback(permissionName);
    };
    engine::Permissions::RequestUserPermission(kCameraPermission, replies);
}

void PhoneCamera::PermissionCallback(const std::string& permissionName) {
    if (permissionName == kCameraPermission) OpenFrontCamera();
}

// Recounts the devices and takes the first front-facing one: with a back and then a front camera,
// `length` becomes 2 and `camIndex` 1. It does not check the permission itself; its callers do.
void PhoneCamera::OpenFrontCamera() {
    CloseRunningCamera();
    auto devices = engine::CameraFeed::Devices();
    length = static_cast<int>(devices.size());
    for (int i = 0; i < length; ++i) {
        if (!devices[i].isFrontFacing) continue;
        backCam = engine::CameraFeed::Create(devices[i].name, kRequestedWidth, kRequestedHeight);
        camIndex = i;
        isFront = true;
        ShowPicture();
        return;
    }
    engine::Log::Info("Unable to find back camera", this);
    // The old feed is already closed; this call clears the open mark and hides the image, which
    // would otherwise keep the last picture.
    StopCamera();
}

void PhoneCamera::NextCamera() {
    if (length <= 0) return;
    // With two cameras the index goes 0, 1, 0; with one camera the same device is closed and
    // opened again.
    camIndex = camIndex + 1 >= length ? 0 : camIndex + 1;
    OpenCamera(camIndex);
}

// The stopped feed stays in `backCam`, so a non-null BackCam() does not mean that a camera is
// open; CamAvailable() tells that.
void PhoneCamera::StopCamera() {
    CloseRunningCamera();
    camAvailable = false;
    SetImageShown(false);
}

void PhoneCamera::ResumeCamera() { OpenCamera(camIndex); }

// For example, the default 1.78 at an x scale of 0.5 gives 0.89.
float PhoneCamera::GetRatio() const { return ratio * GetTransform()->LocalScale().x; }

void PhoneCamera::OnFixedStep() {
    if (!camAvailable || !backCam) return;
    // A picture without height has no ratio; the last good one stays.
    if (backCam->Height() != 0) {
        // Both sides are cast because integer division would turn 320 by 570 into 0 instead of
        // about 0.56.
        ratio = static_cast<float>(backCam->Width()) / static_cast<float>(backCam->Height());
        if (fit) fit->SetAspectRatio(ratio);
    }
    scaleY = backCam->IsMirrored() ? -1.0f : 1.0f;
    orient = -backCam->RotationAngle();
    if (!background) return;
    engine::Transform* image = background->GetTransform();
    // The front camera's picture arrives upside down whatever its mirroring flag says.
    image->SetLocalScale({1, isFront ? -1.0f : scaleY, 1});
    image->SetLocalAngles({0, 0, static_cast<float>(orient)});
}

void PhoneCamera::OnAppPause(bool paused) {
    if (paused) {
        // Must be read before StopCamera, which clears `camAvailable`.
        resumeCam = camAvailable;
        StopCamera();
    } else if (resumeCam) {
        OpenCamera(camIndex);
    }
}

void PhoneCamera::OnAppQuit() { StopCamera(); }

// A camera left open by a component that is gone would stay busy for every later user.
void PhoneCamera::OnDestroy() { CloseRunningCamera(); }

// Leaves `camAvailable` as it was, so a caller that goes on living has to follow with ShowPicture
// or StopCamera.
void PhoneCamera::CloseRunningCamera() {
    if (backCam) backCam->Stop();
}

void PhoneCamera::ShowPicture() {
    backCam->Play();
    // A camera that would not open (no permission, busy) shows nothing rather than an empty
    // picture, and does not count as open.
    camAvailable = backCam->IsPlaying();
    // The image shares ownership of the feed and can hold it longer than this component does.
    if (camAvailable && background) background->SetTexture(std::static_pointer_cast<engine::ui::Texture>(backCam));
    SetImageShown(camAvailable);
}

void PhoneCamera::SetImageShown(bool shown) {
    if (background) background->Owner()->SetActive(shown);
}
