#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/object/DataAsset.h"
#include "foundation/audio/AudioClipsGroup.h"

// What the cue system plays: groups of clips sounding together, one clip of each per play.
class AudioCueSO : public engine::DataAsset {
    RINGLET_TYPE(AudioCueSO, engine::DataAsset)
public:
    bool looping = false;

    // One clip per group, in group order; every call advances the groups' choices.
    std::vector<engine::AudioClip*> GetClips();

    std::vector<AudioClipsGroup>& AudioClipGroups() { return _audioClipGroups; }
    const std::vector<AudioClipsGroup>& AudioClipGroups() const { return _audioClipGroups; }

    // Whether `cue` has something to play in every group; when not, a warning says why, so
    // that a play of it can be skipped as a whole.
    static bool CheckPlayable(const AudioCueSO* cue, const engine::Object* context);

private:
    std::vector<AudioClipsGroup> _audioClipGroups;
};
