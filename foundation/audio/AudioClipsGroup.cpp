/*
 * Chooses which clip of a group sounds next and remembers the choice in the two indexes, which
 * later calls read to step on or to avoid a repeat.
 */
#include "foundation/audio/AudioClipsGroup.h"

#include "engine/core/Random.h"

engine::AudioClip* AudioClipsGroup::GetNextClip() {
    const int count = static_cast<int>(audioClips.size());
    if (count == 0) return nullptr;
    // Returns before the indexes are touched. The redraw loop below needs at least two clips,
    // since with one it could never find a different index.
    if (count == 1) return audioClips[0].Get();

    int next = 0;
    if (_nextClipToPlay == -1) {
        next = sequenceMode == SequenceMode::Sequential ? 0 : engine::Random::Range(0, count);
    } else {
        switch (sequenceMode) {
            case SequenceMode::Random:
                next = engine::Random::Range(0, count);
                break;
            case SequenceMode::RandomNoImmediateRepeat:
                do {
                    next = engine::Random::Range(0, count);
                } while (next == _lastClipPlayed);
                break;
            case SequenceMode::Sequential:
                next = (_nextClipToPlay + 1) % count;
                break;
        }
    }
    _nextClipToPlay = next;
    _lastClipPlayed = next;
    return audioClips[static_cast<std::size_t>(next)].Get();
}
