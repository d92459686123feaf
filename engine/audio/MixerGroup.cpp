/*
 * Places a mixer bus in a tree of groups and derives its path and linear gain by walking the
 * parent links upwards. Nothing is cached, so a changed parent, name or mixer parameter counts at
 * the next call.
 */
#include "engine/audio/MixerGroup.h"

#include <cmath>

#include "engine/audio/AudioMixer.h"

namespace engine {

RINGLET_DEFINE_TYPE(MixerGroup, "engine.MixerGroup") {
    type.Field("mixer", &MixerGroup::_audioMixer)
        .Field("parent", &MixerGroup::_parent)
        .Field("volumeParameter", &MixerGroup::_volumeParameter);
}

namespace {
// Deep enough for any real bus layout; it stops a parent loop from hanging the frame.
constexpr int kMaxDepth = 32;
}

AudioMixer* MixerGroup::Mixer() const { return _audioMixer.Get(); }
void MixerGroup::SetMixer(AudioMixer* m) { _audioMixer = m; }

void MixerGroup::SetParent(MixerGroup* p) {
    // A null parent skips this walk and detaches the group, making it a top group.
    for (MixerGroup* g = p; g; g = g->Parent())
        if (g == this) return;  // a group cannot sit under itself
    _parent = p;
}

std::string MixerGroup::Path() const {
    std::string path = GetName();
    int depth = 0;
    for (MixerGroup* g = Parent(); g && depth < kMaxDepth; g = g->Parent(), ++depth) path = g->GetName() + "/" + path;
    return path;
}

float MixerGroup::Gain() const {
    float gain = 1;
    int depth = 0;
    for (const MixerGroup* g = this; g && depth < kMaxDepth; g = g->Parent(), ++depth) {
        AudioMixer* mixer = g->Mixer();
        float db = 0;
        // A group without a mixer, a parameter name or a readable value leaves the gain unchanged,
        // as 0 dB would.
        if (mixer && !g->_volumeParameter.empty() && mixer->GetFloat(g->_volumeParameter, db)) {
            if (db <= -80.0f) return 0.0f;
            // Decibels become an amplitude factor: -20 dB gives 0.1, so two such groups in a row
            // give 0.01.
            gain *= std::pow(10.0f, db / 20.0f);
        }
    }
    return gain;
}

}  // namespace engine
