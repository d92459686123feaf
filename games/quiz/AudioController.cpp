#include "games/quiz/AudioController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/audio/SoundSO.h"

RINGLET_DEFINE_TYPE(AudioController, "AudioController") {
    type.Field("_audioSampler", &AudioController::_audioSampler)
        .Field("_panelWaveformFills", &AudioController::_panelWaveformFills)
        .Field("_panelCustomWaveformFills", &AudioController::_panelCustomWaveformFills)
        .Field("_onPlaySoundStart", &AudioController::_onPlaySoundStart);
    type.Method("SetWaveformFills", &AudioController::SetWaveformFills)
        .Method("Pause", &AudioController::Pause)
        .Method("Replay", &AudioController::Replay)
        .Method("Stop", &AudioController::Stop);
}

void AudioController::SetFills(float played) {
    for (auto& image : _panelWaveformFills)
        if (image) image->SetFillAmount(1.0f - played);
    for (auto& image : _panelCustomWaveformFills)
        if (image) image->SetFillAmount(played);
}

void AudioController::SetWaveformFills() { SetFills(0.0f); }

engine::AudioSource* AudioController::SourceFor(SoundSO* soundSO) {
    Sound* sound = soundSO ? soundSO->GetSound() : nullptr;
    if (!sound || !sound->AudioClip) {
        engine::Log::Warning("AudioController: " + (soundSO ? soundSO->GetName() : std::string("a question")) +
                                 " has no voice clip to play",
                             this);
        return nullptr;
    }
    if (engine::AudioSource* source = sound->AudioSource.Get()) return source;
    // An asset that the sound-asset player does not list has no source: the voice plays here.
    if (!_ownSource) {
        _ownSource = Owner()->AddComponent<engine::AudioSource>();
        _ownSource->SetPlayOnCreate(false);
    }
    _ownSource->SetClip(sound->AudioClip.Get());
    _ownSource->SetVolume(sound->Volume);
    _ownSource->SetPitch(sound->Pitch);
    _ownSource->SetLoop(false);
    return _ownSource.Get();
}

void AudioController::Play(SoundSO* soundSO) {
    engine::AudioSource* source = SourceFor(soundSO);
    // One clip at a time: a new play ends the progress of the one before.
    StopRoutine(_progress);
    _progress = {};
    _isPause = false;
    if (_audioSampler) {
        _audioSampler->Stop();
        _audioSampler->SetSource(0, source);
        if (source) _audioSampler->Play();
    } else {
        engine::Log::Warning("AudioController: no sampler is set", this);
    }
    _progress = StartRoutine(Progress(source));
}

engine::Routine AudioController::Progress(engine::Ref<engine::AudioSource> source) {
    const float duration = source && source->Clip() ? source->Clip()->Length() : 0.0f;
    float elapsed = 0;
    while (elapsed < duration) {
        // The source keeps real time and the count game time, so the source may end first (a
        // slowed or long frame); only a hold stops the count, or the clip would never end.
        if (source && !source->IsPaused()) {
            elapsed += engine::Time::GameDelta();
            SetFills(std::clamp(elapsed / duration, 0.0f, 1.0f));
        }
        co_await engine::NextFrame();
    }
    co_await engine::WaitGameSeconds(kEndDelaySeconds);
    if (_onPlaySoundStart) _onPlaySoundStart->RaiseEvent();
    SetFills(0.0f);
    Stop();
}

void AudioController::Pause() {
    if (!_audioSampler || !_audioSampler->IsPlaying()) return;
    _audioSampler->Pause();
    _isPause = true;
}

void AudioController::Replay() {
    if (!_isPause) return;
    _isPause = false;
    if (_audioSampler) _audioSampler->Play();
}

void AudioController::Stop() {
    if (_audioSampler) _audioSampler->Stop();
    // A hold on a clip that has ended is gone with it; a later resume must not start it again.
    _isPause = false;
    StopAllRoutines();
    _progress = {};
}
