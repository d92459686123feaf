/*
 * Registers the configuration's fields by name and pushes their values onto an audio source.
 * ApplyTo writes each setting unconditionally, so nothing set on the source by an earlier
 * configuration outlives it.
 */
#include "foundation/audio/AudioConfigurationSO.h"

RINGLET_DEFINE_TYPE(AudioConfigurationSO, "AudioConfigurationSO") {
    // The strings are the names by which asset documents set these fields, so a renamed string no
    // longer matches documents that use the old one.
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
    // The applier passes on whatever GetComponent finds, which is null on an object without an
    // audio source.
    if (!audioSource) return;
    // A configuration without a mixer group passes null here, so the source does not keep the
    // output it had before.
    audioSource->SetOutput(OutputAudioMixerGroup.Get());
    audioSource->SetMute(Mute);
    audioSource->SetBypassEffects(BypassEffects);
    audioSource->SetBypassListenerEffects(BypassListenerEffects);
    audioSource->SetBypassReverbZones(BypassReverbZones);
    // The source takes a plain number, so the level High arrives as 64.
    audioSource->SetPriority(Priority());
    audioSource->SetVolume(Volume);
    audioSource->SetPitch(Pitch);
    audioSource->SetPanStereo(PanStereo);
    audioSource->SetSpatialBlend(SpatialBlend);
    audioSource->SetReverbZoneMix(ReverbZoneMix);
    audioSource->SetDopplerLevel(DopplerLevel);
    // Spread is a whole number here but a float on the source: 90 becomes 90.0f.
    audioSource->SetSpread(static_cast<float>(Spread));
    audioSource->SetFalloff(RolloffMode);
    audioSource->SetMinDistance(MinDistance);
    audioSource->SetMaxDistance(MaxDistance);
    audioSource->SetIgnoreListenerVolume(IgnoreListenerVolume);
    audioSource->SetIgnoreListenerPause(IgnoreListenerPause);
}
