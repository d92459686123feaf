/*
 * Turns requests raised on two cue channels into sounds on pooled emitters, and volume events into
 * mixer levels. A sound effect borrows one emitter for each clip, and the vault files them under a
 * key that later stop and finish requests use. Emitters go back to the pool on a stop or when
 * their finished event fires. Music bypasses the vault: one current emitter is remembered, and a
 * replaced one fades out and returns itself. Subscriptions are made on enable and last until the
 * manager is destroyed.
 */
#include "foundation/audio/AudioManager.h"

#include "engine/core/Log.h"
#include "engine/device/AppEnvironment.h"
#include "foundation/persistence/DataManager.h"

// The strings are the names scene documents use for these fields, so they need not match the
// members: "_SFXEventChannel" fills _sfxEventChannel. Renaming a string breaks the scenes that set
// it.
RINGLET_DEFINE_TYPE(AudioManager, "AudioManager") {
    type.Field("_pool", &AudioManager::_pool)
        .Field("_initialSize", &AudioManager::_initialSize)
        .Field("_SFXEventChannel", &AudioManager::_sfxEventChannel)
        .Field("_musicEventChannel", &AudioManager::_musicEventChannel)
        .Field("_onChangeMaster", &AudioManager::_onChangeMaster)
        .Field("_onChangeMusic", &AudioManager::_onChangeMusic)
        .Field("_onChangeSound", &AudioManager::_onChangeSound)
        .Field("audioMixer", &AudioManager::audioMixer)
        .Field("_masterVolume", &AudioManager::_masterVolume)
        .Field("_musicVolume", &AudioManager::_musicVolume)
        .Field("_sfxVolume", &AudioManager::_sfxVolume);
}

namespace {

using PlayHandler = engine::Delegate<AudioCueKey(AudioCueSO*, AudioConfigurationSO*, engine::Vector3)>;
using KeyHandler = engine::Delegate<bool(AudioCueKey)>;
using VolumeHandler = engine::Delegate<void(float)>;
using EmitterHandler = engine::Delegate<void(SoundEmitter*)>;

// Listening once per handler keeps a second enable from answering every request twice.
template <class E, class H>
void Listen(E& event, H handler) {
    // Relies on two delegates bound to the same object and method comparing equal.
    if (!event.Contains(handler)) event += handler;
}

}  // namespace

// Without a pool the manager still subscribes later, but each play request then answers Invalid.
// SetParent puts the pool's emitters under this object.
void AudioManager::OnCreate() {
    _soundEmitterVault = SoundEmitterVault();
    SoundEmitterPoolSO* pool = _pool.Get();
    if (!pool) {
        engine::Log::Error("AudioManager has no emitter pool; nothing can play", this);
        return;
    }
    pool->Prewarm(_initialSize);
    pool->SetParent(GetTransform());
}

// A channel left unassigned is skipped, and the others still work. The two cue channels differ in
// what they support: effects have no pause or resume, and music has no finish.
void AudioManager::OnEnable() {
    if (auto* c = _sfxEventChannel.Get()) {
        Listen(c->OnAudioCuePlayRequested, PlayHandler::Bind(this, &AudioManager::PlayAudioCue));
        Listen(c->OnAudioCueStopRequested, KeyHandler::Bind(this, &AudioManager::StopAudioCue));
        Listen(c->OnAudioCueFinishRequested, KeyHandler::Bind(this, &AudioManager::FinishAudioCue));
    }
    if (auto* c = _musicEventChannel.Get()) {
        Listen(c->OnAudioCuePlayRequested, PlayHandler::Bind(this, &AudioManager::PlayMusicTrack));
        Listen(c->OnAudioCueStopRequested, KeyHandler::Bind(this, &AudioManager::StopMusic));
        Listen(c->OnAudioCuePauseRequested, KeyHandler::Bind(this, &AudioManager::PauseMusic));
        Listen(c->OnAudioCueResumeRequested, KeyHandler::Bind(this, &AudioManager::ResumeMusic));
    }
    if (auto* c = _onChangeMaster.Get()) Listen(c->OnEventRaised, VolumeHandler::Bind(this, &AudioManager::OnChangeMaster));
    if (auto* c = _onChangeMusic.Get()) Listen(c->OnEventRaised, VolumeHandler::Bind(this, &AudioManager::OnChangeMusic));
    if (auto* c = _onChangeSound.Get()) Listen(c->OnEventRaised, VolumeHandler::Bind(this, &AudioManager::OnChangeSound));
}

// The channels are assets that outlive this object, so a handler left behind would be called on a
// destroyed manager. Each Bind makes a fresh delegate that equals the one added in OnEnable; a
// handler added there needs its counterpart here.
void AudioManager::OnDestroy() {
    if (auto* c = _sfxEventChannel.Get()) {
        c->OnAudioCuePlayRequested -= PlayHandler::Bind(this, &AudioManager::PlayAudioCue);
        c->OnAudioCueStopRequested -= KeyHandler::Bind(this, &AudioManager::StopAudioCue);
        c->OnAudioCueFinishRequested -= KeyHandler::Bind(this, &AudioManager::FinishAudioCue);
    }
    if (auto* c = _musicEventChannel.Get()) {
        c->OnAudioCuePlayRequested -= PlayHandler::Bind(this, &AudioManager::PlayMusicTrack);
        c->OnAudioCueStopRequested -= KeyHandler::Bind(this, &AudioManager::StopMusic);
        c->OnAudioCuePauseRequested -= KeyHandler::Bind(this, &AudioManager::PauseMusic);
        c->OnAudioCueResumeRequested -= KeyHandler::Bind(this, &AudioManager::ResumeMusic);
    }
    if (auto* c = _onChangeMaster.Get()) c->OnEventRaised -= VolumeHandler::Bind(this, &AudioManager::OnChangeMaster);
    if (auto* c = _onChangeMusic.Get()) c->OnEventRaised -= VolumeHandler::Bind(this, &AudioManager::OnChangeMusic);
    if (auto* c = _onChangeSound.Get()) c->OnEventRaised -= VolumeHandler::Bind(this, &AudioManager::OnChangeSound);
}

// Goes through the same handlers as the volume channels, so the saved values are also multiplied
// by the designer's levels. With no save record the mixer keeps the values it has.
void AudioManager::Start() {
    DataManager* data = DataManager::I();
    if (!data) {
        engine::Log::Warning("AudioManager: there is no save record to take the volumes from", this);
        return;
    }
    const SaveData& record = data->SaveData();
    OnChangeMusic(record.MusicVolume);
    OnChangeSound(record.SoundVolume);
    OnChangeMaster(record.MasterVolume);
}

void AudioManager::OnEdited() {
    if (!engine::AppEnvironment::IsPlaying()) return;
    SetGroupVolume(kMasterVolume, _masterVolume);
    SetGroupVolume(kMusicVolume, _musicVolume);
    SetGroupVolume(kSFXVolume, _sfxVolume);
}

// ---- Sound effects ----

AudioCueKey AudioManager::PlayAudioCue(AudioCueSO* audioCue, AudioConfigurationSO* settings, engine::Vector3 position) {
    // Refuses a null cue, one with no groups and one with an empty group, and logs the reason.
    if (!AudioCueSO::CheckPlayable(audioCue, this)) return AudioCueKey::Invalid;
    SoundEmitterPoolSO* pool = _pool.Get();
    if (!pool) return AudioCueKey::Invalid;

    std::vector<SoundEmitter*> emitters;
    for (engine::AudioClip* clip : audioCue->GetClips()) {
        if (!clip) continue;  // a clip asset destroyed at run time
        SoundEmitter* emitter = pool->Request();
        // A clip that gets no emitter is dropped, while the rest of the cue still plays.
        if (!emitter) continue;
        emitter->PlayAudioClip(clip, settings, audioCue->looping, position);
        // A looping cue has no natural end, so its finished handler is added only once
        // FinishAudioCue is called.
        if (!audioCue->looping)
            emitter->OnSoundFinishedPlaying += EmitterHandler::Bind(this, &AudioManager::OnSoundEmitterFinishedPlaying);
        emitters.push_back(emitter);
    }
    // Nothing is filed for a request that played nothing, so it uses up no key number.
    if (emitters.empty()) return AudioCueKey::Invalid;
    return _soundEmitterVault.Add(audioCue, emitters);
}

// Works on the list that Get filled, so cleaning the emitters does not disturb the vault's entry,
// which is removed last. An unknown key, or one whose emitters have all finished, answers false
// without a warning.
bool AudioManager::StopAudioCue(AudioCueKey audioCueKey) {
    std::vector<SoundEmitter*> emitters;
    if (!_soundEmitterVault.Get(audioCueKey, emitters)) return false;
    for (SoundEmitter* emitter : emitters) CleanEmitter(emitter);
    _soundEmitterVault.Remove(audioCueKey);
    return true;
}

bool AudioManager::FinishAudioCue(AudioCueKey audioCueKey) {
    std::vector<SoundEmitter*> emitters;
    if (!_soundEmitterVault.Get(audioCueKey, emitters)) {
        engine::Log::Warning("Finishing an AudioCue was requested, but the AudioCue was not found.", this);
        return false;
    }
    for (SoundEmitter* emitter : emitters) {
        // Read before Finish, which ends the loop. A one-shot emitter already got its handler in
        // PlayAudioCue, and adding it again would run the clean-up twice for one sound.
        bool looping = emitter->IsLooping();
        emitter->Finish();
        if (looping)
            emitter->OnSoundFinishedPlaying += EmitterHandler::Bind(this, &AudioManager::OnSoundEmitterFinishedPlaying);
    }
    return true;
}

void AudioManager::OnSoundEmitterFinishedPlaying(SoundEmitter* emitter) {
    // The emitter leaves its key before it can be lent out again. Otherwise a late stop for the
    // old key would silence whichever cue has it next.
    _soundEmitterVault.RemoveEmitter(emitter);
    CleanEmitter(emitter);
}

// The handler comes off before Stop, so nothing raised while stopping can re-enter the clean-up,
// and before Return, so the next borrower does not inherit it. A looping cue stopped without a
// finish never had the handler, so removing an absent one must be harmless.
void AudioManager::CleanEmitter(SoundEmitter* emitter) {
    emitter->OnSoundFinishedPlaying -= EmitterHandler::Bind(this, &AudioManager::OnSoundEmitterFinishedPlaying);
    emitter->Stop();
    if (SoundEmitterPoolSO* pool = _pool.Get()) pool->Return(emitter);
}

// ---- Music ----

AudioCueKey AudioManager::PlayMusicTrack(AudioCueSO* audioCue, AudioConfigurationSO* audioConfiguration, engine::Vector3) {
    // Also guarantees that front() below has a group's clip to return.
    if (!AudioCueSO::CheckPlayable(audioCue, this)) return AudioCueKey::Invalid;
    float startTime = 0;

    SoundEmitter* music = _musicSoundEmitter.Get();
    if (music && music->IsPlaying()) {
        engine::AudioClip* songToPlay = audioCue->GetClips().front();
        // Asking for the track that is already playing must not restart it or fade it again.
        if (music->GetClip() == songToPlay) return AudioCueKey::Invalid;
        // The old track fades out on its own emitter and goes back to the pool when it is silent.
        startTime = music->FadeMusicOut(kMusicFadeOutSeconds);
        // Letting go here makes the next block request a second emitter for the new track. The old
        // one still carries ReturnMusicEmitter, which brings it back after its fade.
        _musicSoundEmitter = nullptr;
    }
    if (!_musicSoundEmitter) {
        SoundEmitterPoolSO* pool = _pool.Get();
        _musicSoundEmitter = pool ? pool->Request() : nullptr;
    }
    music = _musicSoundEmitter.Get();
    if (!music) return AudioCueKey::Invalid;

    music->FadeMusicIn(audioCue->GetClips().front(), audioConfiguration, kMusicFadeInSeconds, startTime);
    // After StopMusic the same emitter is used again with its handler still attached, so a plain
    // += would return it to the pool twice.
    Listen(music->OnSoundFinishedPlaying, EmitterHandler::Bind(this, &AudioManager::ReturnMusicEmitter));
    return AudioCueKey::Invalid;
}

void AudioManager::ReturnMusicEmitter(SoundEmitter* emitter) {
    emitter->OnSoundFinishedPlaying -= EmitterHandler::Bind(this, &AudioManager::ReturnMusicEmitter);
    if (SoundEmitterPoolSO* pool = _pool.Get()) pool->Return(emitter);
}

// The emitter is kept rather than returned, so the next track starts on it, at position 0 and
// without a cross-fade.
bool AudioManager::StopMusic(AudioCueKey) {
    SoundEmitter* music = _musicSoundEmitter.Get();
    if (!music || !music->IsPlaying()) return false;
    music->Stop();
    return true;
}

bool AudioManager::PauseMusic(AudioCueKey) {
    SoundEmitter* music = _musicSoundEmitter.Get();
    if (!music) return false;
    music->Pause();
    return true;
}

bool AudioManager::ResumeMusic(AudioCueKey) {
    SoundEmitter* music = _musicSoundEmitter.Get();
    if (!music) return false;
    music->Resume();
    return true;
}

// ---- Volumes ----

void AudioManager::SetGroupVolume(const std::string& parameterName, float normalizedVolume) {
    engine::AudioMixer* mixer = audioMixer.Get();
    // A missing mixer and an unknown parameter give the same error, and the caller carries on with
    // its other groups. A volume of 0.5 is sent as (0.5 - 1) * 80 = -40 dB.
    if (!mixer || !mixer->SetFloat(parameterName, NormalizedToMixerValue(normalizedVolume)))
        engine::Log::Error("The AudioMixer parameter was not found", this);
}

// A failed lookup answers 0, the same number as a silent group; only the logged error tells them
// apart.
float AudioManager::GetGroupVolume(const std::string& parameterName) {
    engine::AudioMixer* mixer = audioMixer.Get();
    float rawVolume = 0;
    if (mixer && mixer->GetFloat(parameterName, rawVolume)) return MixerValueToNormalized(rawVolume);
    engine::Log::Error("The AudioMixer parameter was not found", this);
    return 0;
}

void AudioManager::OnChangeMaster(float val) { SetGroupVolume(kMasterVolume, _masterVolume * val); }
void AudioManager::OnChangeMusic(float val) { SetGroupVolume(kMusicVolume, _musicVolume * val); }
void AudioManager::OnChangeSound(float val) { SetGroupVolume(kSFXVolume, _sfxVolume * val); }
