#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/ScriptableObject.h"

namespace engine {

class AudioMixerGroup;

// A float the mixer lets code set by name (a group's attenuation in decibels, an effect level).
struct AudioMixerExposedParameter {
    std::string name;
    float defaultValue = 0;
    static void DeclareFields(RecordBuilder<AudioMixerExposedParameter>& r) {
        r.Field("m_Name", &AudioMixerExposedParameter::name).Field("m_DefaultValue", &AudioMixerExposedParameter::defaultValue);
    }
};

// A mixer asset: its groups and the parameters it exposes. Only exposed names can be set or
// read; any other name answers false and changes nothing.
class AudioMixer : public ScriptableObject {
    RINGLET_TYPE(AudioMixer, ScriptableObject)
public:
    bool SetFloat(const std::string& name, float value);
    bool GetFloat(const std::string& name, float& value) const;
    // Puts an exposed parameter back to its default value.
    bool ClearFloat(const std::string& name);

    // Set-up, as the mixer's author exposes a parameter.
    void ExposeParameter(const std::string& name, float defaultValue = 0);
    bool HasParameter(const std::string& name) const;
    // Every exposed parameter with its current value.
    std::map<std::string, float> ParameterValues() const;

    // The groups whose path ("Master/Music") contains `subPath`; all groups for an empty one.
    std::vector<AudioMixerGroup*> FindMatchingGroups(const std::string& subPath) const;
    void AddGroup(AudioMixerGroup* group);
    const std::vector<Ref<AudioMixerGroup>>& groups() const { return _groups; }

private:
    const AudioMixerExposedParameter* Find(const std::string& name) const;

    std::vector<AudioMixerExposedParameter> _exposedParameters;
    std::vector<Ref<AudioMixerGroup>> _groups;
    std::map<std::string, float> _values;  // parameters set away from their default
};

}  // namespace engine
