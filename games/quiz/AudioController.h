#pragma once
#include <vector>

#include "engine/audio/AudioSampler.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/Routine.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/events/EventChannels.h"

class SoundSO;

// Plays a question's voice through the sampler that the waveform display follows, runs the two
// sets of fill images with the clip's progress, and announces the clip's end 0.2 s later.
class AudioController : public MonoSingleton<AudioController> {
    RINGLET_TYPE(AudioController, MonoSingleton<AudioController>)
public:
    static constexpr double kEndDelaySeconds = 0.2;

    // The fills that empty while the clip plays are full, the ones that fill up are empty.
    void SetWaveformFills();
    // Plays one sound of the asset from its start. An asset with nothing to play counts as a
    // clip of no length, so the answer stage still follows.
    void Play(SoundSO* soundSO);
    // Holds the clip only if it is playing.
    void Pause();
    // Releases only a hold that Pause made.
    void Replay();
    // Ends the clip at once, with no clip-ended event.
    void Stop();

    engine::AudioSampler* Sampler() const { return _audioSampler.Get(); }
    bool IsPause() const { return _isPause; }

private:
    engine::AudioSource* SourceFor(SoundSO* soundSO);
    engine::Routine Progress(engine::Ref<engine::AudioSource> source);
    void SetFills(float played);

    engine::Ref<engine::AudioSampler> _audioSampler;
    std::vector<engine::Ref<engine::ui::Image>> _panelWaveformFills;
    std::vector<engine::Ref<engine::ui::Image>> _panelCustomWaveformFills;
    engine::Ref<VoidEventChannelSO> _onPlaySoundStart;
    bool _isPause = false;

    // Plays the voices of assets whose entries have no source of their own.
    engine::Ref<engine::AudioSource> _ownSource;
    engine::RoutineHandle _progress;
};
