/*
 * Forwards play, pause and stop to every source in a list and derives a display level from the
 * first one that is playing. Empty entries are legal, so each loop tests the reference before
 * using it.
 */
#include "engine/audio/AudioSampler.h"

#include <algorithm>
#include <cmath>

namespace engine {

RINGLET_DEFINE_TYPE(AudioSampler, "engine.AudioSampler") {
    type.Field("audioSources", &AudioSampler::_audioSources);
    type.Method("Play", &AudioSampler::Play).Method("Pause", &AudioSampler::Pause).Method("Stop", &AudioSampler::Stop);
}

void AudioSampler::SetSource(int index, AudioSource* source) {
    if (index < 0) return;
    // Index 3 on an empty list leaves entries 0 to 2 empty.
    if (static_cast<std::size_t>(index) >= _audioSources.size()) _audioSources.resize(index + 1);
    _audioSources[index] = source;
}

void AudioSampler::Play() {
    for (auto& s : _audioSources) {
        if (!s) continue;
        // UnPause, unlike Play, does not start the clip of a source that was paused with only a
        // one-shot running.
        if (s->IsPaused()) s->UnPause();
        else s->Play();
    }
}

void AudioSampler::Pause() {
    for (auto& s : _audioSources)
        if (s) s->Pause();
}

void AudioSampler::Stop() {
    for (auto& s : _audioSources)
        if (s) s->Stop();
}

bool AudioSampler::IsPlaying() const {
    return std::any_of(_audioSources.begin(), _audioSources.end(), [](const Ref<AudioSource>& s) {
        return s && s->IsPlaying();
    });
}

float AudioSampler::Level() const {
    const AudioSource* playing = nullptr;
    for (auto& s : _audioSources)
        if (s && s->IsPlaying()) {
            playing = s.Get();
            break;
        }
    if (!playing) return 0;
    // std::clamp lets a NaN through, hence the test before it.
    if (_injected) return std::clamp(std::isnan(*_injected) ? 0.0f : *_injected, 0.0f, 1.0f);
    // Two incommensurate waves: it rises and falls without repeating too visibly.
    float t = playing->GetTime();
    // The amplitudes add up to 0.5, so v stays within 0 and 1 before the volume scales it.
    float v = 0.5f + 0.3f * std::sin(t * 9.0f) + 0.2f * std::sin(t * 23.0f + 1.0f);
    return std::clamp(v * playing->AudibleVolume(), 0.0f, 1.0f);
}

}  // namespace engine
