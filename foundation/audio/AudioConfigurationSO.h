/*
 * Holds the settings of an audio source as an asset that several sources can share. The public
 * fields are set directly, while the priority is stored as a named level and passes through an
 * accessor pair as a number. ApplyTo only reads the configuration.
 */
#pragma once
#include "engine/audio/MixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/DataAsset.h"

// Every setting of an audio source, applied in one step before each play.
class AudioConfigurationSO : public engine::DataAsset {
    RINGLET_TYPE(AudioConfigurationSO, engine::DataAsset)
public:
    // The source's priority runs from 0 (highest) to 256 (lowest).
    enum class PriorityLevel { Highest = 0, High = 64, Standard = 128, Low = 194, VeryLow = 256 };

    engine::Ref<engine::MixerGroup> OutputAudioMixerGroup;
    bool Mute = false;
    float Volume = 1;
    float Pitch = 1;
    float PanStereo = 0;
    float ReverbZoneMix = 1;
    float SpatialBlend = 1;
    engine::DistanceFalloff RolloffMode = engine::DistanceFalloff::Logarithmic;
    float MinDistance = 0.1f;
    float MaxDistance = 50;
    int Spread = 0;
    float DopplerLevel = 1;
    bool BypassEffects = false;
    bool BypassListenerEffects = false;
    bool BypassReverbZones = false;
    bool IgnoreListenerVolume = false;
    bool IgnoreListenerPause = false;

    int Priority() const { return static_cast<int>(_priorityLevel); }
    // The cast does no range check and no rounding to a named level: Priority(100) is stored as it
    // is and reads back as 100.
    void Priority(int value) { _priorityLevel = static_cast<PriorityLevel>(value); }

    void ApplyTo(engine::AudioSource* audioSource) const;

private:
    PriorityLevel _priorityLevel = PriorityLevel::Standard;
};
