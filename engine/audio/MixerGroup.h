#pragma once
#include <string>

#include "engine/object/Ref.h"
#include "engine/object/DataAsset.h"

namespace engine {

class AudioMixer;

// One bus of a mixer. A group may name the exposed parameter that holds its attenuation in
// decibels; the gain of a group is its own attenuation times that of every group above it.
class MixerGroup : public DataAsset {
    RINGLET_TYPE(MixerGroup, DataAsset)
public:
    AudioMixer* Mixer() const;
    void SetMixer(AudioMixer* m);
    MixerGroup* Parent() const { return _parent.Get(); }
    void SetParent(MixerGroup* p);
    const std::string& VolumeParameter() const { return _volumeParameter; }
    void SetVolumeParameter(const std::string& name) { _volumeParameter = name; }

    // "Master/Music": the names from the top group down.
    std::string Path() const;
    // Linear gain from the decibel attenuations on the way to the top; -80 dB or less is silence.
    float Gain() const;

private:
    Ref<AudioMixer> _audioMixer;
    Ref<MixerGroup> _parent;
    std::string _volumeParameter;
};

}  // namespace engine
