#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/CameraInfo.h"
#include "engine/object/Ref.h"
#include "engine/ui/Texture.h"

namespace engine {

template <class T>
class SteppedSet;

// The picture of one of the phone's cameras. The cameras are fakes from a device list that
// tests and the host set (by default a back camera, then a front one, in the order Android
// lists them). Until a picture arrives the texture is a 16 × 9 placeholder (ratio 1.78) and
// reports no mirroring and no rotation; once it plays it has the requested size, or the
// camera's own when none was requested. One camera serves one texture at a time. Opening a
// camera needs the camera permission: whoever owns permissions installs the check.
class CameraFeed : public ui::Texture {
    RINGLET_TYPE(CameraFeed, ui::Texture)
public:
    static constexpr int kPlaceholderWidth = 16;
    static constexpr int kPlaceholderHeight = 9;

    // The cameras in the platform's order.
    static std::vector<CameraInfo> Devices();
    static void SetDevices(std::vector<CameraInfoSpec> specs);
    static const std::vector<CameraInfoSpec>& DeviceSpecs();
    // Whether the app may open a camera now; none installed means it may.
    static void SetPermissionCheck(std::function<bool()> check);

    // A texture for the named camera (the first camera for an empty name); 0 asks for the
    // camera's own size and rate.
    static std::shared_ptr<CameraFeed> Create(const std::string& deviceName = "", int requestedWidth = 0,
                                                 int requestedHeight = 0, int requestedFPS = 0);
    CameraFeed();

    const std::string& DeviceName() const { return _deviceName; }
    // Changing the camera of a playing texture stops it.
    void SetDeviceName(const std::string& name);
    int RequestedWidth() const { return _requestedWidth; }
    int RequestedHeight() const { return _requestedHeight; }
    int RequestedFps() const { return _requestedFPS; }

    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return _playing; }
    // A new picture came in this frame.
    bool HasNewFrame() const;
    bool IsMirrored() const { return _mirrored; }
    int RotationAngle() const { return _rotation; }
    // For tests: a picture has arrived since the last Play.
    bool HasPicture() const { return _hasPicture; }

private:
    // The textures whose camera is open: playing, or paused with the camera kept.
    static SteppedSet<CameraFeed> _open;
    void Advance();
    const CameraInfoSpec* Device() const;

    std::string _deviceName;
    int _requestedWidth = 0;
    int _requestedHeight = 0;
    int _requestedFPS = 0;
    bool _playing = false;
    bool _paused = false;
    bool _hasPicture = false;
    int _framesLeft = 0;
    bool _mirrored = false;
    int _rotation = 0;
    std::int64_t _updatedFrame = -1;
};

}  // namespace engine
