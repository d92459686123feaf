#pragma once
#include <string>

#include "engine/object/Ref.h"
#include "engine/object/ScriptableObject.h"

namespace engine {

class AudioMixer;

// One bus of a mixer. A group may name the exposed parameter that holds its attenuation in
// decibels; the gain of a group is its own attenuation times that of every group above it.
class AudioMixerGroup : public ScriptableObject {
    RINGLET_TYPE(AudioMixerGroup, ScriptableObject)
public:
    AudioMixer* audioMixer() const;
    void audioMixer(AudioMixer* m);
    AudioMixerGroup* parent() const { return _parent.Get(); }
    void parent(AudioMixerGroup* p);
    const std::string& volumeParameter() const { return _volumeParameter; }
    void volumeParameter(const std::string& name) { _volumeParameter = name; }

    // "Master/Music": the names from the top group down.
    std::string Path() const;
    // Linear gain from the decibel attenuations on the way to the top; -80 dB or less is silence.
    float Gain() const;

private:
    Ref<AudioMixer> _audioMixer;
    Ref<AudioMixerGroup> _parent;
    std::string _volumeParameter;
};

}  // namespace engine
