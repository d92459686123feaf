#pragma once
#include <memory>
#include <string>

#include "engine/object/ScriptableObject.h"

namespace engine {

// A sound asset. Nothing is decoded: the length and format come from the asset's metadata.
class AudioClip : public ScriptableObject {
    RINGLET_TYPE(AudioClip, ScriptableObject)
public:
    // A clip outside the asset table, for code that makes clips at run time and for tests.
    static std::shared_ptr<AudioClip> Make(const std::string& name, float lengthSeconds);

    float length() const { return _length; }
    void length(float seconds);
    int frequency() const { return _frequency; }
    void frequency(int hz) { _frequency = hz > 0 ? hz : _frequency; }
    int channels() const { return _channels; }
    void channels(int n) { _channels = n > 0 ? n : _channels; }
    // Sample frames per channel.
    int samples() const;

private:
    float _length = 0;
    int _frequency = 44100;
    int _channels = 2;
};

}  // namespace engine
