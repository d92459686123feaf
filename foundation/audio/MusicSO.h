#pragma once
#include <vector>

#include "foundation/audio/EnumMusicType.h"
#include "foundation/audio/EnumPlayType.h"
#include "foundation/audio/Sound.h"
#include "foundation/core/MySO.h"

// A music asset of the in-house player; MyLib::AudioManager plays it.
class MusicSO : public MySO {
    RINGLET_TYPE(MusicSO, MySO)
public:
    EnumMusicType MusicType = EnumMusicType::None;
    EnumPlayType PlayType = EnumPlayType::Only;
    std::vector<Sound> Sounds;
    bool Loop = false;

    // The chosen entry, or none without entries.
    Sound* GetSound();
    void Pause();
    void UnPause();
    void Stop();
    int GetNumSeq();
    void RenameSO() override;

private:
    int _numSeq = 0;
};
