#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerGroup.h"
#include "engine/object/LifecycleComponent.h"
#include "engine/object/Ref.h"

namespace engine {

class AudioSource;
template <class T>
class SteppedSet;

enum class DistanceFalloff { Logarithmic = 0, Linear = 1, Custom = 2 };

// One entry of the play log that tests read: what started, where, how loud.
struct AudioPlayRecord {
    enum class Kind { Play, Resume, OneShot };
    Kind kind = Kind::Play;
    Ref<AudioSource> source;
    std::string objectName;  // the source's object when it played
    std::string clip;        // the clip's name; empty without a clip
    float startTime = 0;     // playback position at the start
    bool loop = false;
    float volume = 1;        // the source's volume (times the scale of a one-shot)
    std::int64_t frame = 0;
};

// Plays a clip, silently: the playback position moves on real time (a clip plays on while the
// time scale is 0), a clip that does not loop stops at its end and one that loops wraps.
// Play on a paused source resumes it where it was; on a playing source it starts over; on a
// stopped one it starts at the position last set (0 after a stop or an end). A one-shot plays
// over whatever the source plays and counts as playing until it has run out. Playback halts
// while the app is paused, so time spent in the background is not heard.
class AudioSource : public LifecycleComponent {
    RINGLET_TYPE(AudioSource, LifecycleComponent)
public:
    AudioClip* Clip() const { return _clip.Get(); }
    // A new clip stops what the source played.
    void SetClip(AudioClip* c);
    MixerGroup* Output() const { return _output.Get(); }
    void SetOutput(MixerGroup* g) { _output = g; }

    bool Mute() const { return _mute; }
    void SetMute(bool v) { _mute = v; }
    bool BypassEffects() const { return _bypassEffects; }
    void SetBypassEffects(bool v) { _bypassEffects = v; }
    bool BypassListenerEffects() const { return _bypassListenerEffects; }
    void SetBypassListenerEffects(bool v) { _bypassListenerEffects = v; }
    bool BypassReverbZones() const { return _bypassReverbZones; }
    void SetBypassReverbZones(bool v) { _bypassReverbZones = v; }
    bool PlayOnCreate() const { return _playOnCreate; }
    void SetPlayOnCreate(bool v) { _playOnCreate = v; }
    bool Loop() const { return _loop; }
    void SetLoop(bool v) { _loop = v; }
    bool IgnoreListenerVolume() const { return _ignoreListenerVolume; }
    void SetIgnoreListenerVolume(bool v) { _ignoreListenerVolume = v; }
    bool IgnoreListenerPause() const { return _ignoreListenerPause; }
    void SetIgnoreListenerPause(bool v) { _ignoreListenerPause = v; }

    // Numeric settings are kept inside the ranges the mixer accepts; a NaN leaves them as they were.
    int Priority() const { return _priority; }                 // 0 (highest) .. 256
    void SetPriority(int v);
    float Volume() const { return _volume; }                   // 0 .. 1
    void SetVolume(float v);
    float Pitch() const { return _pitch; }                     // -3 .. 3; negative plays backwards
    void SetPitch(float v);
    float PanStereo() const { return _panStereo; }             // -1 .. 1
    void SetPanStereo(float v);
    float SpatialBlend() const { return _spatialBlend; }       // 0 (2D) .. 1 (3D)
    void SetSpatialBlend(float v);
    float ReverbZoneMix() const { return _reverbZoneMix; }     // 0 .. 1.1
    void SetReverbZoneMix(float v);
    float DopplerLevel() const { return _dopplerLevel; }       // 0 .. 5
    void SetDopplerLevel(float v);
    float Spread() const { return _spread; }                   // 0 .. 360 degrees
    void SetSpread(float v);
    DistanceFalloff Falloff() const { return _falloff; }
    void SetFalloff(DistanceFalloff m) { _falloff = m; }
    float MinDistance() const { return _minDistance; }         // >= 0
    void SetMinDistance(float v);
    float MaxDistance() const { return _maxDistance; }         // >= 0
    void SetMaxDistance(float v);

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1.0f);

    bool IsPlaying() const { return !_paused && (_mainActive || !_oneShots.empty()); }
    bool IsPaused() const { return _paused; }
    // Seconds into the clip. Setting it is kept within the clip; it seeks while playing and sets
    // the start of the next play while stopped.
    float GetTime() const { return _time; }
    void SetTime(float seconds);

    // What a listener would hear of it: 0 when muted or its group is silent, else the volume
    // times the gain of its mixer group.
    float AudibleVolume() const;
    int OneShotCount() const { return static_cast<int>(_oneShots.size()); }

    // Every play of the process since the last reset.
    static const std::vector<AudioPlayRecord>& PlayLog();
    static void ClearPlayLog();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnAppPause(bool paused) override;

private:
    struct OneShot {
        Ref<AudioClip> clip;
        float remaining = 0;
    };
    // The sources with something to play: a clip or a one-shot.
    static SteppedSet<AudioSource> _sounding;
    void Advance(float seconds);
    void Track();
    void Record(AudioPlayRecord::Kind kind, AudioClip* played, float startTime, float volume);

    Ref<AudioClip> _clip;
    Ref<MixerGroup> _output;
    bool _mute = false;
    bool _bypassEffects = false;
    bool _bypassListenerEffects = false;
    bool _bypassReverbZones = false;
    bool _playOnCreate = true;
    bool _loop = false;
    int _priority = 128;
    float _volume = 1;
    float _pitch = 1;
    float _panStereo = 0;
    float _spatialBlend = 0;
    float _reverbZoneMix = 1;
    float _dopplerLevel = 1;
    float _spread = 0;
    DistanceFalloff _falloff = DistanceFalloff::Logarithmic;
    float _minDistance = 1;
    float _maxDistance = 500;
    bool _ignoreListenerVolume = false;
    bool _ignoreListenerPause = false;

    bool _mainActive = false;  // the clip is playing or paused part-way
    bool _paused = false;
    float _time = 0;
    std::vector<OneShot> _oneShots;
    bool _suspended = false;           // the app is paused
    std::int64_t _resumedAtFrame = -1;  // the frame whose delta spans the time in the background
};

}  // namespace engine
