#pragma once
#include <vector>

#include "engine/object/Ref.h"
#include "foundation/audio/AudioCueKey.h"
#include "foundation/audio/SoundEmitter.h"

// Which emitters play under which key. Keys count up from 0 for the whole run and are never
// reused; entries are found by comparing keys, in the order they were added.
class SoundEmitterVault {
public:
    AudioCueKey GetKey(AudioCueSO* cue);
    AudioCueKey Add(AudioCueSO* cue, const std::vector<SoundEmitter*>& emitters);
    void Add(AudioCueKey key, const std::vector<SoundEmitter*>& emitters);
    // The live emitters of the first entry whose key equals `key`.
    bool Get(AudioCueKey key, std::vector<SoundEmitter*>& emitters) const;
    bool Remove(AudioCueKey key);
    bool RemoveAt(int index);
    // Takes an emitter that went back to the pool by itself out of its entry, and the entry
    // out of the vault once no emitter of it is left, so that a later stop of that key cannot
    // reach an emitter that meanwhile serves another cue.
    bool RemoveEmitter(const SoundEmitter* emitter);

    int Count() const { return static_cast<int>(_emittersKey.size()); }

private:
    int IndexOf(const AudioCueKey& key) const;

    int _nextUniqueKey = 0;
    std::vector<AudioCueKey> _emittersKey;
    std::vector<std::vector<engine::Ref<SoundEmitter>>> _emittersList;
};
