#include "foundation/audio/SoundEmitter.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"

RINGLET_DEFINE_TYPE(SoundEmitter, "SoundEmitter") {}

void SoundEmitter::Awake() {
    _audioSource = GetComponent<engine::AudioSource>();
    if (!_audioSource) {
        // Without a source the emitter would hold a pool slot and stay silent.
        engine::Log::Warning(ToString() + " has no AudioSource beside it; one is added", this);
        _audioSource = gameObject()->AddComponent<engine::AudioSource>();
    }
    _audioSource->playOnAwake(false);
}

void SoundEmitter::PlayAudioClip(engine::AudioClip* clip, AudioConfigurationSO* settings, bool hasToLoop,
                                 engine::Vector3 position) {
    engine::AudioSource* source = _audioSource.Get();
    if (!source) return;
    // What an earlier use of this emitter left running must not report for this play.
    StopCoroutine(_finishing);
    _fade.Kill();
    source->clip(clip);
    if (settings) settings->ApplyTo(source);
    transform()->position(position);
    source->loop(hasToLoop);
    source->time(0);
    source->Play();
    if (!hasToLoop && clip) WaitThenReport(clip->length());
}

void SoundEmitter::FadeMusicIn(engine::AudioClip* musicClip, AudioConfigurationSO* settings, float duration, float startTime) {
    PlayAudioClip(musicClip, settings, true);
    engine::AudioSource* source = _audioSource.Get();
    if (!source) return;
    source->volume(0);
    if (musicClip && startTime <= musicClip->length()) source->time(startTime);
    engine::Ref<engine::AudioSource> s = source;
    _fade = engine::Tween::To(
        this, [s] { return s ? s->volume() : 0.0f; }, [s](float v) { if (s) s->volume(v); }, kFullVolume, duration);
}

float SoundEmitter::FadeMusicOut(float duration) {
    engine::AudioSource* source = _audioSource.Get();
    if (!source) return 0;
    _fade.Kill();  // a fade-in still running would pull the other way
    engine::Ref<engine::AudioSource> s = source;
    _fade = engine::Tween::To(
                this, [s] { return s ? s->volume() : 0.0f; }, [s](float v) { if (s) s->volume(v); }, 0.0f, duration)
                .OnComplete([this] { OnSoundFinishedPlaying.Invoke(this); });
    return source->time();
}

void SoundEmitter::Finish() {
    engine::AudioSource* source = _audioSource.Get();
    if (!source || !source->loop()) return;
    source->loop(false);
    engine::AudioClip* clip = source->clip();
    WaitThenReport(clip ? clip->length() - source->time() : 0.0f);
}

void SoundEmitter::WaitThenReport(float seconds) {
    StopCoroutine(_finishing);
    _finishing = StartCoroutine(FinishedPlaying(seconds));
}

engine::Routine SoundEmitter::FinishedPlaying(float clipLength) {
    co_await engine::WaitForSeconds(clipLength);
    OnSoundFinishedPlaying.Invoke(this);
}

void SoundEmitter::Stop() {
    if (engine::AudioSource* source = _audioSource.Get()) source->Stop();
}

void SoundEmitter::Pause() {
    if (engine::AudioSource* source = _audioSource.Get()) source->Pause();
}

void SoundEmitter::Resume() {
    if (engine::AudioSource* source = _audioSource.Get()) source->Play();
}

bool SoundEmitter::IsPlaying() const {
    engine::AudioSource* source = _audioSource.Get();
    return source && source->isPlaying();
}

bool SoundEmitter::IsLooping() const {
    engine::AudioSource* source = _audioSource.Get();
    return source && source->loop();
}

engine::AudioClip* SoundEmitter::GetClip() const {
    engine::AudioSource* source = _audioSource.Get();
    return source ? source->clip() : nullptr;
}
