/*
 * Sends a scene object's play, stop and finish requests to its event channel. A play stores the
 * key the channel answers with, and stop and finish hand that key back, so they do nothing before
 * a successful play. Starting by itself runs through a routine that waits first.
 */
#include "foundation/audio/AudioCue.h"

#include "engine/core/Log.h"
#include "engine/object/Transform.h"

RINGLET_DEFINE_TYPE(AudioCue, "AudioCue") {
    type.Field("_audioCue", &AudioCue::_audioCue)
        .Field("_playOnStart", &AudioCue::_playOnStart)
        .Field("_audioCueEventChannel", &AudioCue::_audioCueEventChannel)
        .Field("_audioConfiguration", &AudioCue::_audioConfiguration);
    type.Method("PlayAudioCue", &AudioCue::PlayAudioCue)
        .Method("StopAudioCue", &AudioCue::StopAudioCue)
        .Method("FinishAudioCue", &AudioCue::FinishAudioCue);
}

void AudioCue::Start() {
    if (_playOnStart) StartRoutine(PlayDelayed());
}

engine::Routine AudioCue::PlayDelayed() {
    co_await engine::WaitGameSeconds(kPlayOnStartDelay);
    // Checked again after the wait, because OnDisable may have cleared the flag in the meantime.
    if (_playOnStart) PlayAudioCue();
}

void AudioCue::PlayAudioCue() {
    AudioCueEventChannelSO* channel = _audioCueEventChannel.Get();
    if (!channel) {
        engine::Log::Warning(ToString() + " has no channel to play on", this);
        return;
    }
    // The position is read at the moment of the request. If nobody listens, the answer is Invalid
    // and replaces the key of an earlier play.
    controlKey = channel->RaisePlayEvent(_audioCue.Get(), _audioConfiguration.Get(), GetTransform()->Position());
}

void AudioCue::StopAudioCue() {
    AudioCueEventChannelSO* channel = _audioCueEventChannel.Get();
    if (!channel || controlKey == AudioCueKey::Invalid) return;
    // After a true answer the key is kept, so a later request can still use it.
    if (!channel->RaiseStopEvent(controlKey)) controlKey = AudioCueKey::Invalid;
}

void AudioCue::FinishAudioCue() {
    AudioCueEventChannelSO* channel = _audioCueEventChannel.Get();
    if (!channel || controlKey == AudioCueKey::Invalid) return;
    if (!channel->RaiseFinishEvent(controlKey)) controlKey = AudioCueKey::Invalid;
}
