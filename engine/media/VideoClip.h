#pragma once
#include <memory>
#include <string>

#include "engine/object/ScriptableObject.h"

namespace engine {

// A video packed with the app. Nothing is decoded: length, frame rate and size are metadata.
class VideoClip : public ScriptableObject {
    RINGLET_TYPE(VideoClip, ScriptableObject)
public:
    static std::shared_ptr<VideoClip> Make(const std::string& name, double lengthSeconds, float frameRate = 30);

    double length() const { return _length; }
    float frameRate() const { return _frameRate; }
    int width() const { return _width; }
    int height() const { return _height; }

private:
    double _length = 0;
    float _frameRate = 30;
    int _width = 1280;
    int _height = 720;
};

}  // namespace engine
