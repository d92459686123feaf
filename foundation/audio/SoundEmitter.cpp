/*
 * Plays one clip at a time on an audio source and announces the end through
 * OnSoundFinishedPlaying. A one-shot starts a routine that waits for the clip's length. A loop has
 * no such wait: its report follows once Finish has turned looping off and the current pass has run
 * out, or once a fade-out is complete. A new play cancels the earlier wait and fade first, because
 * the same emitter serves one play after another.
 */
#include "foundation/audio/SoundEmitter.h"

#include "engine/core/Log.h"
#include "engine/object/SceneObject.h"

RINGLET_DEFINE_TYPE(SoundEmitter, "SoundEmitter") {}

void SoundEmitter::OnCreate() {
    _audioSource = GetComponent<engine::AudioSource>();
    if (!_audioSource) {
        // Without a source the emitter would hold a pool slot and stay silent.
        engine::Log::Warning(ToString() + " has no AudioSource beside it; one is added", this);
        _audioSource = Owner()->AddComponent<engine::AudioSource>();
    }
    _audioSource->SetPlayOnCreate(false);
}

void SoundEmitter::PlayAudioClip(engine::AudioClip* clip, AudioConfigurationSO* settings, bool hasToLoop,
                                 engine::Vector3 position) {
    engine::AudioSource* source = _audioSource.Get();
    if (!source) return;
    // What an earlier use of this emitter left running must not report for this play.
    StopRoutine(_finishing);
    _fade.Kill();
    source->SetClip(clip);
    if (settings) settings->ApplyTo(source);
    GetTransform()->SetPosition(position);
    // Loop and time are set after the settings, so the caller's choice wins over whatever those
    // apply.
    source->SetLoop(hasToLoop);
    source->SetTime(0);
    source->Play();
    if (!hasToLoop && clip) WaitThenReport(clip->Length());
}

void SoundEmitter::FadeMusicIn(engine::AudioClip* musicClip, AudioConfigurationSO* settings, float duration, float startTime) {
    PlayAudioClip(musicClip, settings, true);
    engine::AudioSource* source = _audioSource.Get();
    if (!source) return;
    // Zeroed after PlayAudioClip, so that no volume applied by the settings survives into the
    // start of the fade.
    source->SetVolume(0);
    // A start beyond the end is ignored: 75 in a clip of 60 seconds keeps the 0 set by
    // PlayAudioClip.
    if (musicClip && startTime <= musicClip->Length()) source->SetTime(startTime);
    // The tween callbacks test this Ref at every step, so a source destroyed during the fade reads
    // as 0 and is not written.
    engine::Ref<engine::AudioSource> s = source;
    _fade = engine::Tween::To(
        this, [s] { return s ? s->Volume() : 0.0f; }, [s](float v) { if (s) s->SetVolume(v); }, kFullVolume, duration);
}

float SoundEmitter::FadeMusicOut(float duration) {
    engine::AudioSource* source = _audioSource.Get();
    if (!source) return 0;
    _fade.Kill();  // a fade-in still running would pull the other way
    engine::Ref<engine::AudioSource> s = source;
    _fade = engine::Tween::To(
                this, [s] { return s ? s->Volume() : 0.0f; }, [s](float v) { if (s) s->SetVolume(v); }, 0.0f, duration)
                .OnComplete([this] { OnSoundFinishedPlaying.Invoke(this); });
    return source->GetTime();
}

void SoundEmitter::Finish() {
    engine::AudioSource* source = _audioSource.Get();
    if (!source || !source->Loop()) return;
    source->SetLoop(false);
    engine::AudioClip* clip = source->Clip();
    // With looping off the current pass is the last: a 10 second clip standing at 7 leaves 3
    // seconds to wait.
    WaitThenReport(clip ? clip->Length() - source->GetTime() : 0.0f);
}

void SoundEmitter::WaitThenReport(float seconds) {
    // Replaces a wait still in progress, so at most one timed report is pending.
    StopRoutine(_finishing);
    _finishing = StartRoutine(FinishedPlaying(seconds));
}

engine::Routine SoundEmitter::FinishedPlaying(float clipLength) {
    co_await engine::WaitGameSeconds(clipLength);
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
    return source && source->IsPlaying();
}

bool SoundEmitter::IsLooping() const {
    engine::AudioSource* source = _audioSource.Get();
    return source && source->Loop();
}

engine::AudioClip* SoundEmitter::GetClip() const {
    engine::AudioSource* source = _audioSource.Get();
    return source ? source->Clip() : nullptr;
}
