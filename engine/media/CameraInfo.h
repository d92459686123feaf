#pragma once
#include <string>

namespace engine {

// A camera of the phone as the app sees it.
struct CameraInfo {
    std::string name;
    bool isFrontFacing = false;
};

// A fake camera: what it reports and the picture it delivers.
struct CameraInfoSpec {
    std::string name;
    bool isFrontFacing = false;
    // The picture's size when no size is requested.
    int width = 1280;
    int height = 720;
    bool verticallyMirrored = false;
    int rotationAngle = 0;
    // Frames after Play until the first picture arrives (it arrives in the media phase of the
    // last of them; 0 counts as 1).
    int framesToFirstPicture = 1;
};

}  // namespace engine
