#pragma once
#include <memory>
#include <string>

#include "engine/media/CameraFeed.h"
#include "engine/object/Ref.h"
#include "engine/object/Script.h"
#include "engine/ui/AspectKeeper.h"
#include "engine/ui/Texture.h"
#include "engine/ui/TextureImage.h"

// The picture of one of the phone's cameras in a raw image of the call-while-playing window: it
// asks for the camera permission, opens the front camera or a camera by its place in the device
// list at 320 × 570, and keeps the picture's aspect, mirroring and rotation right once per fixed
// step. Around app pauses it closes the camera and reopens it only if it was open. Its ratio also
// scales the corner call window.
class PhoneCamera : public engine::Script {
    RINGLET_TYPE(PhoneCamera, engine::Script)
public:
    static constexpr const char* kCameraPermission = "android.permission.CAMERA";
    static constexpr float kDefaultRatio = 1.78f;
    static constexpr int kRequestedWidth = 320;
    static constexpr int kRequestedHeight = 570;

    // Asks for the permission if it is missing; whatever the answer, the ratio is the default.
    // Opens no camera.
    void Init();
    void InitRatio();
    // Counts the devices and opens the first one, when the permission is there.
    void StartCamera();
    // Remembers the image's own texture and counts the devices.
    void SetupCamera();
    // Opens the camera at that place of the device list; nothing happens for a place outside the
    // counted devices (none are counted before SetupCamera or OpenFrontCamera).
    void OpenCamera(int index);
    // Opens the front camera now when the permission is there, else once it is granted.
    void RequestCameraPermission();
    void PermissionCallback(const std::string& permissionName);
    void OpenFrontCamera();
    void NextCamera();
    void StopCamera();
    void ResumeCamera();
    // The ratio times the component's own x scale.
    float GetRatio() const;

    bool CamAvailable() const { return camAvailable; }
    engine::CameraFeed* BackCam() const { return backCam.get(); }
    engine::ui::Texture* DefaultBackground() const { return defaultBackground.Get(); }
    int CamIndex() const { return camIndex; }
    int Length() const { return length; }
    bool IsFront() const { return isFront; }
    float Ratio() const { return ratio; }

protected:
    void OnFixedStep() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;
    void OnDestroy() override;

private:
    // Closes the running camera, if any, without touching the image.
    void CloseRunningCamera();
    // Plays the texture in the image and marks the camera open.
    void ShowPicture();
    void SetImageShown(bool shown);

    bool camAvailable = false;
    std::shared_ptr<engine::CameraFeed> backCam;
    engine::Ref<engine::ui::Texture> defaultBackground;
    // (scene)
    engine::Ref<engine::ui::TextureImage> background;
    engine::Ref<engine::ui::AspectKeeper> fit;
    int camIndex = 0;
    int length = 0;
    bool isFront = false;
    float ratio = kDefaultRatio;
    float scaleY = 1;
    int orient = 0;
    bool resumeCam = false;
};
