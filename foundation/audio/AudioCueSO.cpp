/*
 * Collects one clip from each group for a play, and checks beforehand that a cue can be played at
 * all.
 */
#include "foundation/audio/AudioCueSO.h"

#include "engine/core/Log.h"

RINGLET_DEFINE_TYPE(AudioCueSO, "AudioCueSO") {
    type.Field("looping", &AudioCueSO::looping).Field("_audioClipGroups", &AudioCueSO::_audioClipGroups);
}

std::vector<engine::AudioClip*> AudioCueSO::GetClips() {
    std::vector<engine::AudioClip*> clips;
    clips.reserve(_audioClipGroups.size());
    // A group without clips adds a null entry, so position i in the result still belongs to group
    // i.
    for (auto& group : _audioClipGroups) clips.push_back(group.GetNextClip());
    return clips;
}

bool AudioCueSO::CheckPlayable(const AudioCueSO* cue, const engine::Object* context) {
    if (!cue) {
        engine::Log::Warning("An AudioCue was requested to play, but no AudioCue was given; nothing is played.", context);
        return false;
    }
    if (cue->_audioClipGroups.empty()) {
        engine::Log::Warning("The AudioCue " + cue->GetName() + " has no clip groups; nothing is played.", context);
        return false;
    }
    // One empty group rejects the whole cue. The check reads the groups without choosing clips, so
    // asking does not advance a sequence.
    for (const auto& group : cue->_audioClipGroups) {
        if (group.audioClips.empty()) {
            engine::Log::Warning("The AudioCue " + cue->GetName() + " has an empty clip group; nothing is played.", context);
            return false;
        }
    }
    return true;
}
