/*
 * Registers a clip's metadata as fields and builds clips in code from checked numbers.
 */
#include "engine/media/VideoClip.h"

#include <cmath>

namespace engine {

RINGLET_DEFINE_TYPE(VideoClip, "engine.VideoClip") {
    type.Field("length", &VideoClip::_length)
        .Field("frameRate", &VideoClip::_frameRate)
        .Field("width", &VideoClip::_width)
        .Field("height", &VideoClip::_height);
}

std::shared_ptr<VideoClip> VideoClip::Make(const std::string& name, double lengthSeconds, float frameRate) {
    auto c = DataAsset::Make<VideoClip>();
    c->SetName(name);
    // NaN, infinite, zero and negative values are replaced: Make(name, -1, 0) gives 0 seconds at
    // 30 frames a second.
    c->_length = std::isfinite(lengthSeconds) && lengthSeconds > 0 ? lengthSeconds : 0.0;
    c->_frameRate = std::isfinite(frameRate) && frameRate > 0 ? frameRate : 30.0f;
    return c;
}

}  // namespace engine
