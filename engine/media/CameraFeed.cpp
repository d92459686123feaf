/*
 * Simulates cameras that textures open, wait on and share. Play checks the device, the permission
 * and other open textures, then adds the texture to _open; from there the media phase calls
 * Advance, which counts down to the first picture and then stamps a new frame each step. The
 * device list and permission check are shared by all textures and return to their defaults on a
 * static reset.
 */
#include "engine/media/CameraFeed.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/loop/SteppedSet.h"

namespace engine {

RINGLET_DEFINE_TYPE(CameraFeed, "engine.CameraFeed") {}

namespace {

std::vector<CameraInfoSpec> DefaultDevices() {
    CameraInfoSpec back{"Camera 0", false, 1280, 720, false, 90, 1};
    CameraInfoSpec front{"Camera 1", true, 1280, 720, false, 270, 1};
    return {back, front};
}

struct CameraState {
    std::vector<CameraInfoSpec> devices = DefaultDevices();
    std::function<bool()> permission;
    // The reset callback captures this, so the state must stay at one address; S() ensures that by
    // holding it as a function-local static.
    CameraState() {
        StaticReset::Register([this] {
            devices = DefaultDevices();
            permission = nullptr;
        });
    }
};

CameraState& S() {
    static CameraState s;
    return s;
}

}  // namespace

// A paused texture satisfies the second predicate but isn't advanced, so its countdown stands
// still. Stop clears both flags, and the predicate turns false.
SteppedSet<CameraFeed> CameraFeed::_open(
    FramePhase::Media,
    [](CameraFeed& t) {
        if (t._playing) t.Advance();
    },
    [](const CameraFeed& t) { return t._playing || t._paused; });

std::vector<CameraInfo> CameraFeed::Devices() {
    std::vector<CameraInfo> out;
    for (auto& d : S().devices) out.push_back({d.name, d.isFrontFacing});
    return out;
}

void CameraFeed::SetDevices(std::vector<CameraInfoSpec> specs) { S().devices = std::move(specs); }
const std::vector<CameraInfoSpec>& CameraFeed::DeviceSpecs() { return S().devices; }
void CameraFeed::SetPermissionCheck(std::function<bool()> check) { S().permission = std::move(check); }

std::shared_ptr<CameraFeed> CameraFeed::Create(const std::string& deviceName, int requestedWidth,
                                                     int requestedHeight, int requestedFPS) {
    auto t = DataAsset::Make<CameraFeed>();
    // An empty name is resolved here, once; a later SetDevices doesn't change it. With no devices
    // it stays empty and Play fails.
    t->_deviceName = deviceName.empty() && !S().devices.empty() ? S().devices.front().name : deviceName;
    t->_requestedWidth = std::max(0, requestedWidth);
    t->_requestedHeight = std::max(0, requestedHeight);
    t->_requestedFPS = std::max(0, requestedFPS);
    return t;
}

CameraFeed::CameraFeed() { SetSize(kPlaceholderWidth, kPlaceholderHeight); }

// Searches by name each time because SetDevices can replace the list, which would invalidate a
// kept pointer. With duplicate names the first wins.
const CameraInfoSpec* CameraFeed::Device() const {
    for (auto& d : S().devices)
        if (d.name == _deviceName) return &d;
    return nullptr;
}

void CameraFeed::SetDeviceName(const std::string& name) {
    if (name == _deviceName) return;
    Stop();
    _deviceName = name;
}

// Each refusal returns before any field changes, so a paused texture that fails to resume stays
// paused.
void CameraFeed::Play() {
    if (_playing) return;
    const CameraInfoSpec* device = Device();
    if (!device) {
        Log::Error("Cannot open camera \"" + _deviceName + "\": there is no such camera", this);
        return;
    }
    if (S().permission && !S().permission()) {
        Log::Error("Cannot open camera \"" + _deviceName + "\": the camera permission is not granted", this);
        return;
    }
    for (auto& ref : _open.Members()) {
        CameraFeed* other = ref.Get();
        // Get may give null, and a member may already be stopped, so both are checked before the
        // camera counts as taken.
        if (other && other != this && (other->_playing || other->_paused) && other->_deviceName == _deviceName) {
            Log::Error("Cannot open camera \"" + _deviceName + "\": another camera texture is using it", this);
            return;
        }
    }
    _open.Add(this);
    _playing = true;
    // Resuming keeps _framesLeft and _hasPicture: paused with one frame left, it still needs just
    // that one.
    if (_paused) {
        _paused = false;  // the camera stayed open; pictures go on at once
        return;
    }
    _hasPicture = false;
    _framesLeft = std::max(0, device->framesToFirstPicture);
}

void CameraFeed::Pause() {
    if (!_playing) return;
    _playing = false;
    _paused = true;
}

void CameraFeed::Stop() {
    _playing = false;
    _paused = false;
}

// Pausing or stopping makes this false at once, even in the frame that brought the picture.
bool CameraFeed::HasNewFrame() const { return _playing && _updatedFrame == Time::FrameCount(); }

void CameraFeed::Advance() {
    const CameraInfoSpec* device = Device();
    if (!device) {
        // The camera went away while open.
        Stop();
        return;
    }
    // With 2, the first step leaves 1 and returns, and the second reaches 0 and delivers. With 0
    // the block is skipped, so the picture comes on the first step, as with 1.
    if (_framesLeft > 0) {
        --_framesLeft;
        if (_framesLeft > 0) return;
    }
    if (!_hasPicture) {
        _hasPicture = true;
        // Both sides must be requested: 320 × 0 falls back to the camera's own width and height.
        bool requested = _requestedWidth > 0 && _requestedHeight > 0;
        SetSize(requested ? _requestedWidth : device->width, requested ? _requestedHeight : device->height);
        _mirrored = device->verticallyMirrored;
        _rotation = device->rotationAngle;
    }
    _updatedFrame = Time::FrameCount();
}

}  // namespace engine
