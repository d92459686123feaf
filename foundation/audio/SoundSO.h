#pragma once
#include <vector>

#include "foundation/audio/EnumPlayType.h"
#include "foundation/audio/EnumSoundType.h"
#include "foundation/audio/Sound.h"
#include "foundation/core/MySO.h"

// A sound asset of the in-house player: entries chosen by the play type. Screens play, mute
// and stop their own assets directly; these calls do not look at the sound switch. An asset
// without entries warns and plays nothing.
class SoundSO : public MySO {
    RINGLET_TYPE(SoundSO, MySO)
public:
    EnumSoundType SoundType = EnumSoundType::None;
    EnumPlayType PlayType = EnumPlayType::Only;
    std::vector<Sound> Sounds;
    bool Loop = false;

    // The chosen entry, or none without entries.
    Sound* GetSound();
    // The chosen entry's source from the start.
    void PlaySound();
    // The chosen entry's clip once, over whatever its source plays.
    void PlayOneShot();
    void Pause();
    void UnPause();
    void Stop();
    // Silences (or gives back its own volume to) the entry chosen last; the others are left.
    void Mute(bool state);
    void SetPitch(float pitch);
    int GetNumSeq();
    int CurrentIndex() const { return _curIndex; }
    void RenameSO() override;

private:
    // The entry's source, or none with a warning that says why nothing plays.
    engine::AudioSource* SourceToPlay(Sound* sound);

    int _numSeq = 0;
    int _curIndex = 0;
};
