#pragma once
#include <optional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/object/Ref.h"
#include "engine/object/Script.h"

namespace engine {

// Plays a list of audio sources together and reports how loud they are, for displays that
// follow the sound. Without decoding there is no signal: the level is a steady pattern over
// the playback position, or whatever level a test injected, and 0 while nothing plays.
class AudioSampler : public Script {
    RINGLET_TYPE(AudioSampler, Script)
public:
    // Entry 0 is the source the display follows; code replaces it before each play.
    std::vector<Ref<AudioSource>>& AudioSources() { return _audioSources; }
    const std::vector<Ref<AudioSource>>& AudioSources() const { return _audioSources; }
    void SetSource(int index, AudioSource* source);

    // Paused sources resume where they were; the others start.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const;

    // 0..1 while any source plays, else 0.
    float Level() const;
    // Test control: the level reported while playing, from now until cleared.
    void InjectLevel(float level) { _injected = level; }
    void ClearInjectedLevel() { _injected.reset(); }

private:
    std::vector<Ref<AudioSource>> _audioSources;
    std::optional<float> _injected;
};

}  // namespace engine
