#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "engine/loop/Routine.h"
#include "engine/object/Script.h"
#include "engine/tween/Tween.h"
#include "foundation/audio/AudioConfigurationSO.h"

// One pooled player of the cue system: an audio source and the timing around it. It reports
// when a one-shot clip has played to its end, when a finished loop has played out and when a
// music fade-out is over.
class SoundEmitter : public engine::Script {
    RINGLET_TYPE(SoundEmitter, engine::Script)
public:
    static constexpr float kFullVolume = 1.0f;

    engine::Event<void(SoundEmitter*)> OnSoundFinishedPlaying;

    void PlayAudioClip(engine::AudioClip* clip, AudioConfigurationSO* settings, bool hasToLoop,
                       engine::Vector3 position = engine::Vector3::Zero());
    // Loops the clip from silence up to full volume, from `startTime` when that lies within it.
    void FadeMusicIn(engine::AudioClip* musicClip, AudioConfigurationSO* settings, float duration, float startTime = 0);
    // Fades to silence and then reports finished; answers where the clip stood at the call.
    float FadeMusicOut(float duration);
    // A loop plays out its current pass and then reports finished; a one-shot is left alone.
    void Finish();
    void Stop();
    void Pause();
    void Resume();
    bool IsPlaying() const;
    bool IsLooping() const;
    engine::AudioClip* GetClip() const;
    engine::AudioSource* Source() const { return _audioSource.Get(); }

protected:
    void OnCreate() override;

private:
    engine::Routine FinishedPlaying(float clipLength);
    void WaitThenReport(float seconds);

    engine::Ref<engine::AudioSource> _audioSource;
    engine::RoutineHandle _finishing;
    engine::TweenHandle _fade;
};
