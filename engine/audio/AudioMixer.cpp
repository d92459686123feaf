/*
 * Stores mixer parameters as a list of exposed names with defaults, plus a separate map of values
 * set over them. Find is the gate: setting, reading and clearing go through it first, so the map
 * only gains exposed names.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/MixerGroup.h"

namespace engine {

RINGLET_DEFINE_TYPE(AudioMixer, "engine.AudioMixer") {
    type.Field("exposedParameters", &AudioMixer::_exposedParameters).Field("groups", &AudioMixer::_groups);
}

// The pointer goes into the vector, so it must not be kept across ExposeParameter, which may
// reallocate.
const MixerParameter* AudioMixer::Find(const std::string& name) const {
    for (auto& p : _exposedParameters)
        if (p.name == name) return &p;
    return nullptr;
}

bool AudioMixer::SetFloat(const std::string& name, float value) {
    if (!Find(name)) return false;
    _values[name] = value;
    return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& value) const {
    const auto* p = Find(name);
    if (!p) return false;
    auto it = _values.find(name);
    // With a default of 0 and -10 set, this gives -10, and 0 again after ClearFloat. For an
    // unknown name value is left untouched.
    value = it == _values.end() ? p->defaultValue : it->second;
    return true;
}

bool AudioMixer::ClearFloat(const std::string& name) {
    if (!Find(name)) return false;
    _values.erase(name);
    return true;
}

void AudioMixer::ExposeParameter(const std::string& name, float defaultValue) {
    // Exposing a name again changes only its default; a value already set stays in force.
    for (auto& p : _exposedParameters) {
        if (p.name == name) {
            p.defaultValue = defaultValue;
            return;
        }
    }
    _exposedParameters.push_back({name, defaultValue});
}

bool AudioMixer::HasParameter(const std::string& name) const { return Find(name) != nullptr; }

std::map<std::string, float> AudioMixer::ParameterValues() const {
    std::map<std::string, float> out;
    for (auto& p : _exposedParameters) {
        float v = 0;
        GetFloat(p.name, v);
        out[p.name] = v;
    }
    return out;
}

std::vector<MixerGroup*> AudioMixer::FindMatchingGroups(const std::string& subPath) const {
    std::vector<MixerGroup*> out;
    for (auto& g : _groups)
        if (g && g->Path().find(subPath) != std::string::npos) out.push_back(g.Get());
    return out;
}

void AudioMixer::AddGroup(MixerGroup* group) {
    if (!group) return;
    // A group already listed is left as it is, so its mixer is not assigned again.
    for (auto& g : _groups)
        if (g == group) return;
    _groups.push_back(group);
    group->SetMixer(this);
}

}  // namespace engine
