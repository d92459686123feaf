#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Ref.h"
#include "engine/object/Serial.h"

// One entry of a sound or music asset. Its source is made by MyLib::AudioManager when that
// registers the asset; until then it is none.
struct Sound {
    engine::Ref<engine::AudioClip> AudioClip;
    float Volume = 1;
    float Pitch = 1;
    engine::Ref<engine::AudioSource> AudioSource;

    void Pause();
    void UnPause();
    void Stop();

    static void DeclareFields(engine::RecordBuilder<Sound>& r) {
        r.Field("AudioClip", &Sound::AudioClip).Field("Volume", &Sound::Volume).Field("Pitch", &Sound::Pitch);
    }
};
