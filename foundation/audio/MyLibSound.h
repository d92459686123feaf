#pragma once
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Ref.h"
#include "engine/object/Serial.h"

namespace MyLib {

// The in-house library's own sound record; the app keeps it for data that names it.
struct Sound {
    std::string name;
    engine::Ref<engine::AudioClip> audioClip;
    float volume = 1;
    bool loop = false;
    engine::Ref<engine::AudioSource> audioSource;

    static void DeclareFields(engine::RecordBuilder<Sound>& r) {
        r.Field("name", &Sound::name).Field("audioClip", &Sound::audioClip).Field("volume", &Sound::volume).Field("loop", &Sound::loop);
    }
};

}  // namespace MyLib
