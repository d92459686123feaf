/*
 * Keeps keys and emitter lists in two vectors that run in step: position i in one belongs to
 * position i in the other. Adding pushes to both and RemoveAt erases from both, which is why the
 * other removals go through it. Lookups walk the keys from the front.
 */
#include "foundation/audio/SoundEmitterVault.h"

#include <algorithm>

AudioCueKey SoundEmitterVault::GetKey(AudioCueSO* cue) { return AudioCueKey(_nextUniqueKey++, cue); }

AudioCueKey SoundEmitterVault::Add(AudioCueSO* cue, const std::vector<SoundEmitter*>& emitters) {
    AudioCueKey key = GetKey(cue);
    Add(key, emitters);
    return key;
}

void SoundEmitterVault::Add(AudioCueKey key, const std::vector<SoundEmitter*>& emitters) {
    _emittersKey.push_back(key);
    _emittersList.emplace_back(emitters.begin(), emitters.end());
}

int SoundEmitterVault::IndexOf(const AudioCueKey& key) const {
    for (std::size_t i = 0; i < _emittersKey.size(); ++i)
        if (_emittersKey[i] == key) return static_cast<int>(i);
    return -1;
}

bool SoundEmitterVault::Get(AudioCueKey key, std::vector<SoundEmitter*>& emitters) const {
    emitters.clear();
    int index = IndexOf(key);
    if (index < 0) return false;
    // Emitters destroyed meanwhile are skipped, so a true result can come with an empty list.
    for (auto& e : _emittersList[static_cast<std::size_t>(index)])
        if (e) emitters.push_back(e.Get());
    return true;
}

// An unknown key gives index -1, which RemoveAt turns down.
bool SoundEmitterVault::Remove(AudioCueKey key) { return RemoveAt(IndexOf(key)); }

bool SoundEmitterVault::RemoveAt(int index) {
    if (index < 0 || index >= Count()) return false;
    _emittersKey.erase(_emittersKey.begin() + index);
    _emittersList.erase(_emittersList.begin() + index);
    return true;
}

bool SoundEmitterVault::RemoveEmitter(const SoundEmitter* emitter) {
    for (std::size_t i = 0; i < _emittersList.size(); ++i) {
        auto& list = _emittersList[i];
        auto it = std::find_if(list.begin(), list.end(), [emitter](const engine::Ref<SoundEmitter>& e) { return e.Get() == emitter; });
        if (it == list.end()) continue;
        list.erase(it);
        bool anyLeft = std::any_of(list.begin(), list.end(), [](const engine::Ref<SoundEmitter>& e) { return e.Get() != nullptr; });
        // The erase moves later entries down one place, so the walk must end here; a further entry
        // holding the same emitter is left as it is.
        if (!anyLeft) RemoveAt(static_cast<int>(i));
        return true;
    }
    return false;
}
