#include "foundation/audio/AudioCueOnContact.h"

#include "foundation/audio/AudioCue.h"

RINGLET_DEFINE_TYPE(AudioCueOnContact, "AudioCueOnContact") { type.Field("_tagToDetect", &AudioCueOnContact::_tagToDetect); }

void AudioCueOnContact::OnTriggerEnter(engine::SceneObject* other) {
    if (!other || !other->HasTag(_tagToDetect)) return;
    if (auto* cue = GetComponent<AudioCue>()) cue->PlayAudioCue();
}
