/*
 * Filters contacts by exact tag and starts the neighbouring AudioCue; without one, a matching
 * contact does nothing.
 */
#include "foundation/audio/AudioCueOnContact.h"

#include "engine/object/SceneObject.h"
#include "foundation/audio/AudioCue.h"

RINGLET_DEFINE_TYPE(AudioCueOnContact, "AudioCueOnContact") { type.Field("_tagToDetect", &AudioCueOnContact::_tagToDetect); }

void AudioCueOnContact::OnContactBegin(const engine::Contact& contact) {
    if (contact.otherTag != _tagToDetect) return;
    if (auto* cue = GetComponent<AudioCue>()) cue->PlayAudioCue();
}
