#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/object/Ref.h"
#include "engine/object/Serial.h"
#include "foundation/audio/SequenceMode.h"

// One group of a cue: each play takes one of its clips. The choice indexes live in the cue
// asset, so every player of the cue shares them for the whole run.
struct AudioClipsGroup {
    SequenceMode sequenceMode = SequenceMode::RandomNoImmediateRepeat;
    std::vector<engine::Ref<engine::AudioClip>> audioClips;

    // The next clip by the group's mode; none for a group without clips.
    engine::AudioClip* GetNextClip();

    int NextClipToPlay() const { return _nextClipToPlay; }
    int LastClipPlayed() const { return _lastClipPlayed; }

    static void DeclareFields(engine::RecordBuilder<AudioClipsGroup>& r) {
        r.Field("sequenceMode", &AudioClipsGroup::sequenceMode).Field("audioClips", &AudioClipsGroup::audioClips);
    }

private:
    int _nextClipToPlay = -1;
    int _lastClipPlayed = -1;
};
