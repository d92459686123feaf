/*
 * Turns a request for a sound into a play event on a cue channel and hands back the key the
 * channel answers. Play looks a short key up in the table first; requests that bring a cue skip
 * the table, and both ways meet in Raise. The overload decides the configuration: the ordinary
 * one, the 3D one for a position, or the caller's own. A stop goes to the channel of its kind,
 * effects or music.
 */
#include "foundation/audio/SoundManager.h"

#include <string>

#include "engine/core/Log.h"

RINGLET_DEFINE_TYPE(SoundManager, "SoundManager") {
    type.Field("_playSFXOn", &SoundManager::_playSFXOn)
        .Field("_playMusicOn", &SoundManager::_playMusicOn)
        .Field("_audioConfig", &SoundManager::_audioConfig)
        .Field("_audioConfig_3D", &SoundManager::_audioConfig_3D)
        .Field("_mapper", &SoundManager::_mapper);
}

AudioCueKey SoundManager::PlaySFX(TypeSound typeSound) { return Play(typeSound, _audioConfig.Get(), engine::Vector3::Zero()); }

AudioCueKey SoundManager::PlaySFX(TypeSound typeSound, AudioConfigurationSO* audioConfig) {
    return Play(typeSound, audioConfig, engine::Vector3::Zero());
}

AudioCueKey SoundManager::PlaySFX(TypeSound typeSound, engine::Vector3 position) {
    return Play(typeSound, _audioConfig_3D.Get(), position);
}

AudioCueKey SoundManager::PlaySFX(AudioCueSO* audioCue) {
    return Raise(_playSFXOn.Get(), audioCue, _audioConfig.Get(), engine::Vector3::Zero());
}

AudioCueKey SoundManager::PlayMusic(AudioCueSO* audioCue) {
    return Raise(_playMusicOn.Get(), audioCue, _audioConfig.Get(), engine::Vector3::Zero());
}

void SoundManager::StopSFX(AudioCueKey key) {
    // Without a channel a stop does nothing and, unlike a play, logs no warning.
    if (AudioCueEventChannelSO* channel = _playSFXOn.Get()) channel->RaiseStopEvent(key);
}

void SoundManager::StopMusic(AudioCueKey key) {
    if (AudioCueEventChannelSO* channel = _playMusicOn.Get()) channel->RaiseStopEvent(key);
}

AudioCueKey SoundManager::Play(TypeSound typeSound, AudioConfigurationSO* audioConfig, engine::Vector3 position) {
    auto it = _mapper.find(typeSound);
    // A key listed with an empty reference is treated like a key that is not in the table.
    AudioCueSO* cue = it == _mapper.end() ? nullptr : it->second.Get();
    if (!cue) {
        engine::Log::Warning(std::string("SoundManager: the sound table has no cue for ") + ::ToString(typeSound) +
                                 "; nothing is played.",
                             this);
        return AudioCueKey::Invalid;
    }
    return Raise(_playSFXOn.Get(), cue, audioConfig, position);
}

AudioCueKey SoundManager::Raise(AudioCueEventChannelSO* channel, AudioCueSO* cue, AudioConfigurationSO* audioConfig,
                                engine::Vector3 position) {
    if (!channel) {
        // The cue overloads pass their argument on unchecked, so the message must also work for a
        // null cue.
        engine::Log::Warning("SoundManager: no channel is set to play " + (cue ? cue->GetName() : std::string("a sound")) +
                                 " on; nothing is played.",
                             this);
        return AudioCueKey::Invalid;
    }
    return channel->RaisePlayEvent(cue, audioConfig, position);
}
