#pragma once
#include "engine/core/Vector.h"
#include "foundation/audio/AudioConfigurationSO.h"
#include "foundation/audio/AudioCueEventChannelSO.h"
#include "foundation/audio/AudioCueKey.h"
#include "foundation/audio/SoundDataDictionary.h"
#include "foundation/audio/TypeSound.h"
#include "foundation/core/Singleton.h"

// Plays the app's sounds by short key through the cue channels; every call returns at once.
// A key the table lacks is logged and plays nothing.
class SoundManager : public Singleton<SoundManager> {
    RINGLET_TYPE(SoundManager, Singleton<SoundManager>)
public:
    AudioCueKey PlaySFX(TypeSound typeSound);
    AudioCueKey PlaySFX(TypeSound typeSound, AudioConfigurationSO* audioConfig);
    // With the 3D configuration at a place in the world.
    AudioCueKey PlaySFX(TypeSound typeSound, engine::Vector3 position);
    AudioCueKey PlaySFX(AudioCueSO* audioCue);
    // The music side always answers AudioCueKey::Invalid.
    AudioCueKey PlayMusic(AudioCueSO* audioCue);
    void StopSFX(AudioCueKey key);
    void StopMusic(AudioCueKey key);

    SoundDataDictionary& Mapper() { return _mapper; }

private:
    AudioCueKey Play(TypeSound typeSound, AudioConfigurationSO* audioConfig, engine::Vector3 position);
    AudioCueKey Raise(AudioCueEventChannelSO* channel, AudioCueSO* cue, AudioConfigurationSO* audioConfig,
                      engine::Vector3 position);

    engine::Ref<AudioCueEventChannelSO> _playSFXOn;
    engine::Ref<AudioCueEventChannelSO> _playMusicOn;
    engine::Ref<AudioConfigurationSO> _audioConfig;
    engine::Ref<AudioConfigurationSO> _audioConfig_3D;
    SoundDataDictionary _mapper;
};
