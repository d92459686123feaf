#pragma once
#include "engine/loop/Routine.h"
#include "engine/object/Script.h"
#include "foundation/audio/AudioConfigurationSO.h"
#include "foundation/audio/AudioCueEventChannelSO.h"
#include "foundation/audio/AudioCueKey.h"

// A cue placed in a scene: plays on request (or by itself a second after it starts) and can be
// stopped or let finish through the key of its last play.
class AudioCue : public engine::Script {
    RINGLET_TYPE(AudioCue, engine::Script)
public:
    static constexpr float kPlayOnStartDelay = 1.0f;

    AudioCueKey controlKey = AudioCueKey::Invalid;

    void PlayAudioCue();
    // A stop that answers false means the key is gone, so it is forgotten.
    void StopAudioCue();
    void FinishAudioCue();

protected:
    void Start() override;
    // A delayed play that has not happened yet is dropped, and the cue never plays by itself again.
    void OnDisable() override { _playOnStart = false; }

private:
    engine::Routine PlayDelayed();

    engine::Ref<AudioCueSO> _audioCue;
    bool _playOnStart = false;
    engine::Ref<AudioCueEventChannelSO> _audioCueEventChannel;
    engine::Ref<AudioConfigurationSO> _audioConfiguration;
};
