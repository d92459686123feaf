#include "engine/audio/AudioClip.h"

#include <cmath>

namespace engine {

RINGLET_DEFINE_TYPE(AudioClip, "engine.AudioClip") {
    type.Field("m_Length", &AudioClip::_length)
        .Field("m_Frequency", &AudioClip::_frequency)
        .Field("m_Channels", &AudioClip::_channels);
}

std::shared_ptr<AudioClip> AudioClip::Make(const std::string& name, float lengthSeconds) {
    auto clip = ScriptableObject::CreateInstance<AudioClip>();
    clip->name(name);
    clip->length(lengthSeconds);
    return clip;
}

void AudioClip::length(float seconds) {
    // Metadata with a negative or missing length describes an empty clip.
    _length = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f;
}

int AudioClip::samples() const { return static_cast<int>(std::lround(static_cast<double>(_length) * _frequency)); }

}  // namespace engine
