#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/DataAsset.h"

namespace engine {

class MixerGroup;

// A float the mixer lets code set by name (a group's attenuation in decibels, an effect level).
struct MixerParameter {
    std::string name;
    float defaultValue = 0;
    static void DeclareFields(RecordBuilder<MixerParameter>& r) {
        r.Field("name", &MixerParameter::name).Field("defaultValue", &MixerParameter::defaultValue);
    }
};

// A mixer asset: its groups and the parameters it exposes. Only exposed names can be set or
// read; any other name answers false and changes nothing.
class AudioMixer : public DataAsset {
    RINGLET_TYPE(AudioMixer, DataAsset)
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
    std::vector<MixerGroup*> FindMatchingGroups(const std::string& subPath) const;
    void AddGroup(MixerGroup* group);
    const std::vector<Ref<MixerGroup>>& Groups() const { return _groups; }

private:
    const MixerParameter* Find(const std::string& name) const;

    std::vector<MixerParameter> _exposedParameters;
    std::vector<Ref<MixerGroup>> _groups;
    std::map<std::string, float> _values;  // parameters set away from their default
};

}  // namespace engine
