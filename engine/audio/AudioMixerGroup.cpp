/*
 * Links groups into a tree through their parents and walks it upwards, to build a group's path and
 * to multiply the volumes along it into one linear gain.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <cmath>

#include "engine/audio/AudioMixer.h"

namespace engine {

RINGLET_DEFINE_TYPE(AudioMixerGroup, "engine.AudioMixerGroup") {
    type.Field("m_AudioMixer", &AudioMixerGroup::_audioMixer)
        .Field("m_Parent", &AudioMixerGroup::_parent)
        .Field("m_VolumeParameter", &AudioMixerGroup::_volumeParameter);
}

namespace {
// Deep enough for any real bus layout; it stops a parent loop from hanging the frame.
constexpr int kMaxDepth = 32;
}

AudioMixer* AudioMixerGroup::audioMixer() const { return _audioMixer.Get(); }
void AudioMixerGroup::audioMixer(AudioMixer* m) { _audioMixer = m; }

void AudioMixerGroup::parent(AudioMixerGroup* p) {
    // Walks up from the new parent; meeting this group there means the link would close a loop, so
    // the old parent stays.
    for (AudioMixerGroup* g = p; g; g = g->parent())
        if (g == this) return;  // a group cannot sit under itself
    _parent = p;
}

std::string AudioMixerGroup::Path() const {
    std::string path = name();
    int depth = 0;
    for (AudioMixerGroup* g = parent(); g && depth < kMaxDepth; g = g->parent(), ++depth) path = g->name() + "/" + path;
    return path;
}

float AudioMixerGroup::Gain() const {
    float gain = 1;
    int depth = 0;
    for (const AudioMixerGroup* g = this; g && depth < kMaxDepth; g = g->parent(), ++depth) {
        AudioMixer* mixer = g->audioMixer();
        float db = 0;
        if (mixer && !g->_volumeParameter.empty() && mixer->GetFloat(g->_volumeParameter, db)) {
            // At -80 dB or below, one group silences the whole chain. Otherwise decibels become a
            // factor: -20 dB here and -20 dB on the parent give 0.1 * 0.1 = 0.01. Groups without a
            // mixer or an exposed parameter count as 1.
            if (db <= -80.0f) return 0.0f;
            gain *= std::pow(10.0f, db / 20.0f);
        }
    }
    return gain;
}

}  // namespace engine
