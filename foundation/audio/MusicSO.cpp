/*
 * Chooses the entry of a music asset to play, and passes pause, resume and stop on to all its
 * entries.
 */
#include "foundation/audio/MusicSO.h"

RINGLET_DEFINE_TYPE(MusicSO, "MusicSO") {
    type.Field("MusicType", &MusicSO::MusicType)
        .Field("PlayType", &MusicSO::PlayType)
        .Field("Sounds", &MusicSO::Sounds)
        .Field("Loop", &MusicSO::Loop)
        .Field("_numSeq", &MusicSO::_numSeq);
    type.Method("Pause", &MusicSO::Pause).Method("UnPause", &MusicSO::UnPause).Method("Stop", &MusicSO::Stop);
}

// The pointer leads into Sounds and goes stale if that vector reallocates. Under Sequentially,
// each call moves _numSeq on.
Sound* MusicSO::GetSound() {
    int index = ChooseSoundIndex(PlayType, static_cast<int>(Sounds.size()), _numSeq);
    return index < 0 ? nullptr : &Sounds[static_cast<std::size_t>(index)];
}

void MusicSO::Pause() {
    for (auto& s : Sounds) s.Pause();
}

void MusicSO::UnPause() {
    for (auto& s : Sounds) s.UnPause();
}

void MusicSO::Stop() {
    for (auto& s : Sounds) s.Stop();
}

// With two entries, _numSeq is 2 after the second pick, and this resets it to 0.
int MusicSO::GetNumSeq() {
    if (_numSeq >= static_cast<int>(Sounds.size())) _numSeq = 0;
    return _numSeq;
}

void MusicSO::RenameSO() { SetName(::ToString(MusicType)); }
