#pragma once
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/object/Script.h"
#include "foundation/audio/AudioCueEventChannelSO.h"
#include "foundation/audio/SoundEmitterPoolSO.h"
#include "foundation/audio/SoundEmitterVault.h"
#include "foundation/events/EventChannels.h"

// The one player of the cue system. It answers the sound-effects channel (play, stop, finish)
// and the music channel (play, stop, pause, resume), plays every clip on a pooled emitter,
// cross-fades music on a single music emitter, and sets the mixer's group volumes from the
// saved volumes and from the volume channels.
class AudioManager : public engine::Script {
    RINGLET_TYPE(AudioManager, engine::Script)
public:
    static constexpr float kMusicFadeOutSeconds = 2.0f;
    static constexpr float kMusicFadeInSeconds = 1.0f;
    static constexpr const char* kMasterVolume = "MasterVolume";
    static constexpr const char* kMusicVolume = "MusicVolume";
    static constexpr const char* kSFXVolume = "SFXVolume";

    AudioCueKey PlayAudioCue(AudioCueSO* audioCue, AudioConfigurationSO* settings, engine::Vector3 position);
    bool StopAudioCue(AudioCueKey audioCueKey);
    bool FinishAudioCue(AudioCueKey audioCueKey);

    // Always answers AudioCueKey::Invalid; the music side ignores keys.
    AudioCueKey PlayMusicTrack(AudioCueSO* audioCue, AudioConfigurationSO* audioConfiguration,
                               engine::Vector3 positionInSpace);
    bool StopMusic(AudioCueKey key);
    bool PauseMusic(AudioCueKey key);
    bool ResumeMusic(AudioCueKey key);

    // Normalised 1 is 0 dB, 0 is -80 dB (silence).
    void SetGroupVolume(const std::string& parameterName, float normalizedVolume);
    float GetGroupVolume(const std::string& parameterName);
    static float NormalizedToMixerValue(float normalizedValue) { return (normalizedValue - 1.0f) * 80.0f; }
    static float MixerValueToNormalized(float mixerValue) { return mixerValue / 80.0f + 1.0f; }

    // The user's volume of a group, times the designer's level of it.
    void OnChangeMaster(float val);
    void OnChangeMusic(float val);
    void OnChangeSound(float val);

    const SoundEmitterVault& Vault() const { return _soundEmitterVault; }
    SoundEmitter* MusicEmitter() const { return _musicSoundEmitter.Get(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void OnEdited() override;

private:
    void OnSoundEmitterFinishedPlaying(SoundEmitter* emitter);
    void CleanEmitter(SoundEmitter* emitter);
    void ReturnMusicEmitter(SoundEmitter* emitter);

    engine::Ref<SoundEmitterPoolSO> _pool;
    int _initialSize = 10;
    engine::Ref<AudioCueEventChannelSO> _sfxEventChannel;
    engine::Ref<AudioCueEventChannelSO> _musicEventChannel;
    engine::Ref<FloatEventChannelSO> _onChangeMaster;
    engine::Ref<FloatEventChannelSO> _onChangeMusic;
    engine::Ref<FloatEventChannelSO> _onChangeSound;
    engine::Ref<engine::AudioMixer> audioMixer;
    float _masterVolume = 1;
    float _musicVolume = 1;
    float _sfxVolume = 1;
    SoundEmitterVault _soundEmitterVault;
    engine::Ref<SoundEmitter> _musicSoundEmitter;
};
