#pragma once
#include <any>

#include "engine/object/Ref.h"
#include "foundation/audio/AudioCueSO.h"

// Names one playing cue for later stop, finish, pause and resume requests. Keys are compared,
// never hashed. A default key is Invalid.
struct AudioCueKey {
    static const AudioCueKey Invalid;

    int Value = -1;
    engine::Ref<AudioCueSO> AudioCue;

    AudioCueKey() = default;
    AudioCueKey(int value, AudioCueSO* cue) : Value(value), AudioCue(cue) {}

    // Equal numbers and the same cue asset (none equals none).
    bool operator==(const AudioCueKey& other) const { return Value == other.Value && AudioCue.Get() == other.AudioCue.Get(); }
    bool Equals(const AudioCueKey& other) const { return *this == other; }
    // False for anything that is not a key.
    bool Equals(const std::any& other) const;
};
