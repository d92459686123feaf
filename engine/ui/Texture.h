#pragma once
#include "engine/object/DataAsset.h"

namespace engine::ui {

// What an image can show: a picture of some size in pixels. The headless engine keeps no pixels
// here; textures with pixels, render targets and camera pictures derive from it.
class Texture : public DataAsset {
    RINGLET_TYPE(Texture, DataAsset)
public:
    int Width() const { return _width; }
    int Height() const { return _height; }
    // Pictures whose size is only known once they arrive (a video frame, a camera) set it then.
    void SetSize(int width, int height);

protected:
    int _width = 0;
    int _height = 0;
};

}  // namespace engine::ui
