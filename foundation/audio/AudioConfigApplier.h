#pragma once
#include "engine/loop/MonoBehaviour.h"
#include "foundation/audio/AudioConfigurationSO.h"

// Gives the audio source beside it the settings of a configuration asset.
class AudioConfigApplier : public engine::MonoBehaviour {
    RINGLET_TYPE(AudioConfigApplier, engine::MonoBehaviour)
public:
    engine::Ref<AudioConfigurationSO> config;

protected:
    void Start() override { Apply(); }
    void OnValidate() override { Apply(); }

private:
    void Apply();
};
