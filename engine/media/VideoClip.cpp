#include "engine/media/VideoClip.h"

#include <cmath>

namespace engine {

RINGLET_DEFINE_TYPE(VideoClip, "engine.VideoClip") {
    type.Field("m_Length", &VideoClip::_length)
        .Field("m_FrameRate", &VideoClip::_frameRate)
        .Field("m_Width", &VideoClip::_width)
        .Field("m_Height", &VideoClip::_height);
}

std::shared_ptr<VideoClip> VideoClip::Make(const std::string& name, double lengthSeconds, float frameRate) {
    auto c = ScriptableObject::CreateInstance<VideoClip>();
    c->name(name);
    c->_length = std::isfinite(lengthSeconds) && lengthSeconds > 0 ? lengthSeconds : 0.0;
    c->_frameRate = std::isfinite(frameRate) && frameRate > 0 ? frameRate : 30.0f;
    return c;
}

}  // namespace engine
