#pragma once
#include "engine/object/Script.h"
#include "foundation/audio/AudioConfigurationSO.h"

// Gives the audio source beside it the settings of a configuration asset.
class AudioConfigApplier : public engine::Script {
    RINGLET_TYPE(AudioConfigApplier, engine::Script)
public:
    engine::Ref<AudioConfigurationSO> config;

protected:
    void Start() override { Apply(); }
    void OnEdited() override { Apply(); }

private:
    void Apply();
};
