/*
 * Plays the entries of a sound asset on the audio sources those entries have been given. GetSound
 * picks an entry and notes its index, SourceToPlay turns the entry into a source or a warning, and
 * the play methods act on what comes back. Mute uses the noted index and so follows the latest
 * choice, while pausing, stopping and setting the pitch go through the whole list.
 */
#include "foundation/audio/SoundSO.h"

#include <string>

#include "engine/core/Log.h"

RINGLET_DEFINE_TYPE(SoundSO, "SoundSO") {
    type.Field("SoundType", &SoundSO::SoundType)
        .Field("PlayType", &SoundSO::PlayType)
        .Field("Sounds", &SoundSO::Sounds)
        .Field("Loop", &SoundSO::Loop)
        .Field("_numSeq", &SoundSO::_numSeq)
        .Field("_curIndex", &SoundSO::_curIndex);
    type.Method("PlaySound", &SoundSO::PlaySound)
        .Method("PlayOneShot", &SoundSO::PlayOneShot)
        .Method("Pause", &SoundSO::Pause)
        .Method("UnPause", &SoundSO::UnPause)
        .Method("Stop", &SoundSO::Stop)
        .Method("Mute", &SoundSO::Mute);
}

Sound* SoundSO::GetSound() {
    int index = ChooseSoundIndex(PlayType, static_cast<int>(Sounds.size()), _numSeq);
    if (index < 0) return nullptr;
    // With the play type None the noted index stays as it was, so Mute still reaches the entry
    // chosen before.
    if (PlayType != EnumPlayType::None) _curIndex = index;
    return &Sounds[static_cast<std::size_t>(index)];
}

engine::AudioSource* SoundSO::SourceToPlay(Sound* sound) {
    if (!sound) {
        engine::Log::Warning("The sound asset " + GetName() + " has no entries; nothing is played.", this);
        return nullptr;
    }
    engine::AudioSource* source = sound->AudioSource.Get();
    if (!source)
        engine::Log::Warning("The sound asset " + GetName() + " has no audio source; it is not listed in MyLib.AudioManager.",
                             this);
    return source;
}

void SoundSO::PlaySound() {
    if (engine::AudioSource* source = SourceToPlay(GetSound())) source->Play();
}

void SoundSO::PlayOneShot() {
    // Chosen once and kept, since a second GetSound could pick another entry and pair its clip
    // with the wrong source.
    Sound* sound = GetSound();
    if (engine::AudioSource* source = SourceToPlay(sound)) source->PlayOneShot(sound->AudioClip.Get());
}

void SoundSO::Pause() {
    // Called for its warning alone; the null it returns is ignored.
    if (Sounds.empty()) SourceToPlay(nullptr);
    for (auto& s : Sounds) s.Pause();
}

void SoundSO::UnPause() {
    if (Sounds.empty()) SourceToPlay(nullptr);
    for (auto& s : Sounds) s.UnPause();
}

void SoundSO::Stop() {
    for (auto& s : Sounds) s.Stop();
}

void SoundSO::Mute(bool state) {
    // The list may have changed since the index was noted, so an index outside it counts as no
    // entry: 2 with two entries gives null.
    Sound* sound = _curIndex >= 0 && _curIndex < static_cast<int>(Sounds.size()) ? &Sounds[static_cast<std::size_t>(_curIndex)]
                                                                                 : nullptr;
    if (engine::AudioSource* source = SourceToPlay(sound)) source->SetVolume(state ? 0.0f : sound->Volume);
}

void SoundSO::SetPitch(float pitch) {
    for (auto& s : Sounds)
        if (engine::AudioSource* source = s.AudioSource.Get()) source->SetPitch(pitch);
}

int SoundSO::GetNumSeq() {
    // A counter at or past the end starts over: with three entries 2 stays and 3 becomes 0. An
    // empty list gives 0 as well.
    if (_numSeq >= static_cast<int>(Sounds.size())) _numSeq = 0;
    return _numSeq;
}

void SoundSO::RenameSO() {
    SetName(std::string("SFX_") + (SoundType == EnumSoundType::None ? GetName() : std::string(::ToString(SoundType))));
}
