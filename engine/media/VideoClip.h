#pragma once
#include <memory>
#include <string>

#include "engine/object/DataAsset.h"

namespace engine {

// A video packed with the app. Nothing is decoded: length, frame rate and size are metadata.
class VideoClip : public DataAsset {
    RINGLET_TYPE(VideoClip, DataAsset)
public:
    static std::shared_ptr<VideoClip> Make(const std::string& name, double lengthSeconds, float frameRate = 30);

    double Length() const { return _length; }
    float FrameRate() const { return _frameRate; }
    int Width() const { return _width; }
    int Height() const { return _height; }

private:
    double _length = 0;
    float _frameRate = 30;
    int _width = 1280;
    int _height = 720;
};

}  // namespace engine
