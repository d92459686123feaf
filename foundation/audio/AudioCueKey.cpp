/*
 * Defines the Invalid key and lets a key be compared with a value of any type.
 */
#include "foundation/audio/AudioCueKey.h"

const AudioCueKey AudioCueKey::Invalid = AudioCueKey(-1, nullptr);

bool AudioCueKey::Equals(const std::any& other) const {
    const auto* key = std::any_cast<AudioCueKey>(&other);
    return key && *this == *key;
}
