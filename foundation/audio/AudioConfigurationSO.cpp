#include "foundation/audio/AudioConfigurationSO.h"

RINGLET_DEFINE_TYPE(AudioConfigurationSO, "AudioConfigurationSO") {
    type.Field("OutputAudioMixerGroup", &AudioConfigurationSO::OutputAudioMixerGroup)
        .Field("_priorityLevel", &AudioConfigurationSO::_priorityLevel)
        .Field("Mute", &AudioConfigurationSO::Mute)
        .Field("Volume", &AudioConfigurationSO::Volume)
        .Field("Pitch", &AudioConfigurationSO::Pitch)
        .Field("PanStereo", &AudioConfigurationSO::PanStereo)
        .Field("ReverbZoneMix", &AudioConfigurationSO::ReverbZoneMix)
        .Field("SpatialBlend", &AudioConfigurationSO::SpatialBlend)
        .Field("RolloffMode", &AudioConfigurationSO::RolloffMode)
        .Field("MinDistance", &AudioConfigurationSO::MinDistance)
        .Field("MaxDistance", &AudioConfigurationSO::MaxDistance)
        .Field("Spread", &AudioConfigurationSO::Spread)
        .Field("DopplerLevel", &AudioConfigurationSO::DopplerLevel)
        .Field("BypassEffects", &AudioConfigurationSO::BypassEffects)
        .Field("BypassListenerEffects", &AudioConfigurationSO::BypassListenerEffects)
        .Field("BypassReverbZones", &AudioConfigurationSO::BypassReverbZones)
        .Field("IgnoreListenerVolume", &AudioConfigurationSO::IgnoreListenerVolume)
        .Field("IgnoreListenerPause", &AudioConfigurationSO::IgnoreListenerPause);
}

void AudioConfigurationSO::ApplyTo(engine::AudioSource* audioSource) const {
    if (!audioSource) return;
    audioSource->outputAudioMixerGroup(OutputAudioMixerGroup.Get());
    audioSource->mute(Mute);
    audioSource->bypassEffects(BypassEffects);
    audioSource->bypassListenerEffects(BypassListenerEffects);
    audioSource->bypassReverbZones(BypassReverbZones);
    audioSource->priority(Priority());
    audioSource->volume(Volume);
    audioSource->pitch(Pitch);
    audioSource->panStereo(PanStereo);
    audioSource->spatialBlend(SpatialBlend);
    audioSource->reverbZoneMix(ReverbZoneMix);
    audioSource->dopplerLevel(DopplerLevel);
    audioSource->spread(static_cast<float>(Spread));
    audioSource->rolloffMode(RolloffMode);
    audioSource->minDistance(MinDistance);
    audioSource->maxDistance(MaxDistance);
    audioSource->ignoreListenerVolume(IgnoreListenerVolume);
    audioSource->ignoreListenerPause(IgnoreListenerPause);
}
