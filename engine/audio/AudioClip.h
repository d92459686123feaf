#pragma once
#include <memory>
#include <string>

#include "engine/object/DataAsset.h"

namespace engine {

// A sound asset. Nothing is decoded: the length and format come from the asset's metadata.
class AudioClip : public DataAsset {
    RINGLET_TYPE(AudioClip, DataAsset)
public:
    // A clip outside the asset table, for code that makes clips at run time and for tests.
    static std::shared_ptr<AudioClip> Make(const std::string& name, float lengthSeconds);

    float Length() const { return _length; }
    void SetLength(float seconds);
    int Frequency() const { return _frequency; }
    void SetFrequency(int hz) { _frequency = hz > 0 ? hz : _frequency; }
    int Channels() const { return _channels; }
    void SetChannels(int n) { _channels = n > 0 ? n : _channels; }
    // Sample frames per channel.
    int Samples() const;

private:
    float _length = 0;
    int _frequency = 44100;
    int _channels = 2;
};

}  // namespace engine
