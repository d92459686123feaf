/*
 * Copies the assigned configuration onto the neighbouring audio source at start and after each
 * edit, and changes nothing when none is assigned.
 */
#include "foundation/audio/AudioConfigApplier.h"

#include "engine/object/SceneObject.h"

RINGLET_DEFINE_TYPE(AudioConfigApplier, "AudioConfigApplier") { type.Field("config", &AudioConfigApplier::config); }

void AudioConfigApplier::Apply() {
    if (AudioConfigurationSO* c = config.Get()) c->ApplyTo(GetComponent<engine::AudioSource>());
}
