/*
 * Keeps a clip's length within finite, non-negative values and derives its sample count from
 * length and frequency.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>

namespace engine {

RINGLET_DEFINE_TYPE(AudioClip, "engine.AudioClip") {
    type.Field("length", &AudioClip::_length)
        .Field("frequency", &AudioClip::_frequency)
        .Field("channels", &AudioClip::_channels);
}

std::shared_ptr<AudioClip> AudioClip::Make(const std::string& name, float lengthSeconds) {
    auto clip = DataAsset::Make<AudioClip>();
    clip->SetName(name);
    clip->SetLength(lengthSeconds);
    return clip;
}

void AudioClip::SetLength(float seconds) {
    // Metadata with a negative or missing length describes an empty clip.
    _length = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f;
}

// Rounds because a float length can fall just short: 0.7 s at 44100 Hz gives 30869.9995, which
// truncation would make 30869.
int AudioClip::Samples() const { return static_cast<int>(std::lround(static_cast<double>(_length) * _frequency)); }

}  // namespace engine
