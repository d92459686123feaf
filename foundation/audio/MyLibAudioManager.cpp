/*
 * Builds an audio source for each entry of the listed sound and music assets when the manager is
 * created, then plays, pauses and stops them on request. A play call checks the saved switch,
 * searches the list in order, takes the entry chosen by the matching asset and starts its source.
 * Pause and stop calls ignore the switch and act on whole assets. Changes of the switches arrive
 * as events and end in ChangeSoundState and ChangeMusicState, while a static countdown holds back
 * delayed plays.
 */
#include "foundation/audio/MyLibAudioManager.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/object/SceneObject.h"
#include "foundation/audio/MyLibSettingsManager.h"

namespace MyLib {

RINGLET_DEFINE_TYPE(AudioManager, "MyLib.AudioManager") {
    type.Field("_sounds", &AudioManager::_sounds).Field("_musics", &AudioManager::_musics);
    type.Method("StopSound", static_cast<void (AudioManager::*)()>(&AudioManager::StopSound))
        .Method("StopMusic", static_cast<void (AudioManager::*)()>(&AudioManager::StopMusic))
        .Method("PauseMusic", &AudioManager::PauseMusic)
        .Method("UnPauseMusic", &AudioManager::UnPauseMusic);
}

float AudioManager::_timeDelay = 0;
// The countdown is static and outlives any one manager, so it needs a reset of its own. The comma
// expression serves to run the registration while this constant is being initialised.
const bool AudioManager::kDelayResetRegistered = (engine::StaticReset::Register([] { _timeDelay = 0; }), true);

namespace {

using StateHandler = engine::Delegate<void(bool)>;

// The settings are applied once, at registration; this class does not pass later edits of an
// entry's volume, pitch or loop on to its source.
engine::AudioSource* MakeSource(engine::SceneObject* holder, const Sound& sound, bool loop) {
    auto* source = holder->AddComponent<engine::AudioSource>();
    // The asset's owner starts it; the source must not start itself when its object turns on.
    source->SetPlayOnCreate(false);
    source->SetClip(sound.AudioClip.Get());
    source->SetVolume(sound.Volume);
    source->SetPitch(sound.Pitch);
    source->SetLoop(loop);
    return source;
}

}  // namespace

void AudioManager::OnCreate() {
    MonoSingleton<AudioManager>::OnCreate();
    // Going on would give the shared assets new sources under the duplicate and replace those of
    // the live manager.
    if (!IsAlive()) return;  // a duplicate, already gone
    RegisterSources();
}

void AudioManager::RegisterSources() {
    for (auto& ref : _sounds) {
        SoundSO* asset = ref.Get();
        if (!asset) continue;
        auto holder = engine::SceneObject::Create(asset->GetName(), GetTransform());
        // The entries of one sound asset share a holder object, with a source component for each.
        for (auto& sound : asset->Sounds) sound.AudioSource = MakeSource(holder.Get(), sound, asset->Loop);
    }
    for (auto& ref : _musics) {
        MusicSO* asset = ref.Get();
        if (!asset) continue;
        for (auto& sound : asset->Sounds) {
            // Unlike sounds, every music entry gets a holder of its own, and all the holders of an
            // asset carry its name.
            auto holder = engine::SceneObject::Create(asset->GetName(), GetTransform());
            sound.AudioSource = MakeSource(holder.Get(), sound, asset->Loop);
        }
    }
}

void AudioManager::Update() {
    // The last step may go below zero, for example from 0.01 to -0.006 with a 0.016 frame. That
    // counts as run out, since the checks ask for more than 0.
    if (_timeDelay > 0) _timeDelay -= engine::Time::GameDelta();
}

void AudioManager::RegisterEvent() {
    SettingsManager::SoundStateChanged += StateHandler::Bind(this, &AudioManager::ChangeSoundState);
    SettingsManager::MusicStateChanged += StateHandler::Bind(this, &AudioManager::ChangeMusicState);
}

// The events are static members of SettingsManager, so a handler left behind would outlast this
// manager. The pairs must match those in RegisterEvent.
void AudioManager::UnRegisterEvent() {
    SettingsManager::SoundStateChanged -= StateHandler::Bind(this, &AudioManager::ChangeSoundState);
    SettingsManager::MusicStateChanged -= StateHandler::Bind(this, &AudioManager::ChangeMusicState);
}

// Returns the first match in list order. A null asset means that nothing matched, while an asset
// with a null chosen means a match without entries; the play helpers stay quiet on the first and
// warn on the second.
template <class Match>
SoundSO* AudioManager::FindSound(Match match, Sound*& chosen) {
    for (auto& ref : _sounds) {
        SoundSO* asset = ref.Get();
        if (!asset) continue;
        Sound* sound = asset->GetSound();  // passed-over assets advance their choice too
        if (match(*asset)) {
            chosen = sound;
            return asset;
        }
    }
    chosen = nullptr;
    return nullptr;
}

template <class Match>
MusicSO* AudioManager::FindMusic(Match match, Sound*& chosen) {
    for (auto& ref : _musics) {
        MusicSO* asset = ref.Get();
        if (!asset) continue;
        Sound* sound = asset->GetSound();
        if (match(*asset)) {
            chosen = sound;
            return asset;
        }
    }
    chosen = nullptr;
    return nullptr;
}

namespace {

// Null tells the caller to play nothing: either the asset has no entries, which is logged, or the
// entry has no source, which is not.
engine::AudioSource* SourceOf(MySO* asset, Sound* chosen) {
    if (!chosen) {
        engine::Log::Warning("The sound asset " + asset->GetName() + " has no entries; nothing is played.", asset);
        return nullptr;
    }
    return chosen->AudioSource.Get();
}

}  // namespace

// Hands the entry's current clip to the source as a one-shot, whereas PlayFromStart starts the
// source with the clip it was given at registration.
void AudioManager::PlayOnce(SoundSO* asset, Sound* chosen) {
    if (!asset) return;
    if (engine::AudioSource* source = SourceOf(asset, chosen)) source->PlayOneShot(chosen->AudioClip.Get());
}

void AudioManager::PlayFromStart(MySO* asset, Sound* chosen) {
    if (!asset) return;
    if (engine::AudioSource* source = SourceOf(asset, chosen)) source->Play();
}

void AudioManager::PlaySound(EnumSoundType soundType) {
    // Tested before the search, so a refused call does not move any asset's sequence on.
    if (!SettingsManager::SoundState()) return;
    Sound* chosen = nullptr;
    SoundSO* asset = FindSound([soundType](const SoundSO& s) { return s.SoundType == soundType; }, chosen);
    PlayOnce(asset, chosen);
}

void AudioManager::PlayOneShot(const std::string& soundName) {
    if (!SettingsManager::SoundState()) return;
    Sound* chosen = nullptr;
    SoundSO* asset = FindSound([&soundName](const SoundSO& s) { return s.GetName() == soundName; }, chosen);
    PlayOnce(asset, chosen);
}

void AudioManager::PlaySound(const std::string& soundName) {
    if (!SettingsManager::SoundState()) return;
    Sound* chosen = nullptr;
    SoundSO* asset = FindSound([&soundName](const SoundSO& s) { return s.GetName() == soundName; }, chosen);
    PlayFromStart(asset, chosen);
}

// The sound plays at once, and timeDelay is the gap before the next delayed play. Two calls in a
// row with 0.5 play once: the second is dropped, not queued. The countdown is shared by all sound
// types and starts even if no asset matches; the other play calls ignore it.
void AudioManager::DelayPlaySound(EnumSoundType soundType, float timeDelay) {
    if (!SettingsManager::SoundState() || _timeDelay > 0) return;
    _timeDelay = timeDelay;
    PlaySound(soundType);
}

namespace {

// Searches without calling GetSound, so pausing leaves every asset's choice of entry alone.
template <class List, class Match>
auto* FirstAsset(List& list, Match match) {
    for (auto& ref : list)
        if (auto* asset = ref.Get(); asset && match(*asset)) return asset;
    // The cast gives both returns the same pointer type, as deduction requires. The operand of
    // decltype is not evaluated, so an empty list is no problem.
    return static_cast<decltype(list.front().Get())>(nullptr);
}

template <class List, class Match, class Act>
void EveryAsset(List& list, Match match, Act act) {
    for (auto& ref : list)
        if (auto* asset = ref.Get(); asset && match(*asset)) act(*asset);
}

}  // namespace

// Only the first matching asset is paused, while StopSound reaches every match. With two assets of
// one type, the second plays on.
void AudioManager::PauseSound(EnumSoundType soundType) {
    if (SoundSO* asset = FirstAsset(_sounds, [soundType](const SoundSO& s) { return s.SoundType == soundType; })) asset->Pause();
}

void AudioManager::UnPauseSound(EnumSoundType soundType) {
    if (SoundSO* asset = FirstAsset(_sounds, [soundType](const SoundSO& s) { return s.SoundType == soundType; }))
        asset->UnPause();
}

void AudioManager::PauseSound(const std::string& soundName) {
    if (SoundSO* asset = FirstAsset(_sounds, [&soundName](const SoundSO& s) { return s.GetName() == soundName; })) asset->Pause();
}

void AudioManager::UnPauseSound(const std::string& soundName) {
    if (SoundSO* asset = FirstAsset(_sounds, [&soundName](const SoundSO& s) { return s.GetName() == soundName; }))
        asset->UnPause();
}

void AudioManager::StopSound(EnumSoundType soundType) {
    EveryAsset(_sounds, [soundType](const SoundSO& s) { return s.SoundType == soundType; }, [](SoundSO& s) { s.Stop(); });
}

void AudioManager::StopSound(const std::string& soundName) {
    EveryAsset(_sounds, [&soundName](const SoundSO& s) { return s.GetName() == soundName; }, [](SoundSO& s) { s.Stop(); });
}

void AudioManager::StopSound() {
    EveryAsset(_sounds, [](const SoundSO&) { return true; }, [](SoundSO& s) { s.Stop(); });
}

void AudioManager::PlayMusic(EnumMusicType musicType) {
    if (!SettingsManager::MusicState()) return;
    // Comes before the search, so asking for a type that no asset has still ends the current track
    // and leaves silence.
    StopMusic();
    Sound* chosen = nullptr;
    MusicSO* asset = FindMusic([musicType](const MusicSO& m) { return m.MusicType == musicType; }, chosen);
    PlayFromStart(asset, chosen);
}

void AudioManager::PlayMusic(const std::string& soundName) {
    if (!SettingsManager::MusicState()) return;
    StopMusic();
    Sound* chosen = nullptr;
    MusicSO* asset = FindMusic([&soundName](const MusicSO& m) { return m.GetName() == soundName; }, chosen);
    PlayFromStart(asset, chosen);
}

void AudioManager::StopMusic() {
    EveryAsset(_musics, [](const MusicSO&) { return true; }, [](MusicSO& m) { m.Stop(); });
}

void AudioManager::PauseMusic() {
    EveryAsset(_musics, [](const MusicSO&) { return true; }, [](MusicSO& m) { m.Pause(); });
}

void AudioManager::UnPauseMusic() {
    EveryAsset(_musics, [](const MusicSO&) { return true; }, [](MusicSO& m) { m.UnPause(); });
}

void AudioManager::StopMusic(EnumMusicType musicType) {
    EveryAsset(_musics, [musicType](const MusicSO& m) { return m.MusicType == musicType; }, [](MusicSO& m) { m.Stop(); });
}

void AudioManager::StopMusic(const std::string& soundName) {
    EveryAsset(_musics, [&soundName](const MusicSO& m) { return m.GetName() == soundName; }, [](MusicSO& m) { m.Stop(); });
}

// The switch is stored before its event is raised, so the click passes the check in PlaySound.
void AudioManager::ChangeSoundState(bool state) {
    if (state)
        PlaySound(EnumSoundType::SFX_Click);
    else
        StopSound();
}

// Switching music on starts the SFX_BG asset, whichever track was playing when it was switched
// off.
void AudioManager::ChangeMusicState(bool state) {
    if (state)
        PlayMusic(EnumMusicType::SFX_BG);
    else
        StopMusic();
}

}  // namespace MyLib
