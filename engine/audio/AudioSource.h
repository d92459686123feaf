#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {

class LazyFrameHook;
class AudioSource;

enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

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
class AudioSource : public Behaviour {
    RINGLET_TYPE(AudioSource, Behaviour)
public:
    AudioClip* clip() const { return _clip.Get(); }
    // A new clip stops what the source played.
    void clip(AudioClip* c);
    AudioMixerGroup* outputAudioMixerGroup() const { return _outputAudioMixerGroup.Get(); }
    void outputAudioMixerGroup(AudioMixerGroup* g) { _outputAudioMixerGroup = g; }

    bool mute() const { return _mute; }
    void mute(bool v) { _mute = v; }
    bool bypassEffects() const { return _bypassEffects; }
    void bypassEffects(bool v) { _bypassEffects = v; }
    bool bypassListenerEffects() const { return _bypassListenerEffects; }
    void bypassListenerEffects(bool v) { _bypassListenerEffects = v; }
    bool bypassReverbZones() const { return _bypassReverbZones; }
    void bypassReverbZones(bool v) { _bypassReverbZones = v; }
    bool playOnAwake() const { return _playOnAwake; }
    void playOnAwake(bool v) { _playOnAwake = v; }
    bool loop() const { return _loop; }
    void loop(bool v) { _loop = v; }
    bool ignoreListenerVolume() const { return _ignoreListenerVolume; }
    void ignoreListenerVolume(bool v) { _ignoreListenerVolume = v; }
    bool ignoreListenerPause() const { return _ignoreListenerPause; }
    void ignoreListenerPause(bool v) { _ignoreListenerPause = v; }

    // Numeric settings are kept inside the ranges the mixer accepts; a NaN leaves them as they were.
    int priority() const { return _priority; }                 // 0 (highest) .. 256
    void priority(int v);
    float volume() const { return _volume; }                   // 0 .. 1
    void volume(float v);
    float pitch() const { return _pitch; }                     // -3 .. 3; negative plays backwards
    void pitch(float v);
    float panStereo() const { return _panStereo; }             // -1 .. 1
    void panStereo(float v);
    float spatialBlend() const { return _spatialBlend; }       // 0 (2D) .. 1 (3D)
    void spatialBlend(float v);
    float reverbZoneMix() const { return _reverbZoneMix; }     // 0 .. 1.1
    void reverbZoneMix(float v);
    float dopplerLevel() const { return _dopplerLevel; }       // 0 .. 5
    void dopplerLevel(float v);
    float spread() const { return _spread; }                   // 0 .. 360 degrees
    void spread(float v);
    AudioRolloffMode rolloffMode() const { return _rolloffMode; }
    void rolloffMode(AudioRolloffMode m) { _rolloffMode = m; }
    float minDistance() const { return _minDistance; }         // >= 0
    void minDistance(float v);
    float maxDistance() const { return _maxDistance; }         // >= 0
    void maxDistance(float v);

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1.0f);

    bool isPlaying() const { return !_paused && (_mainActive || !_oneShots.empty()); }
    bool IsPaused() const { return _paused; }
    // Seconds into the clip. Setting it is kept within the clip; it seeks while playing and sets
    // the start of the next play while stopped.
    float time() const { return _time; }
    void time(float seconds);

    // What a listener would hear of it: 0 when muted or its group is silent, else the volume
    // times the gain of its mixer group.
    float audibleVolume() const;
    int OneShotCount() const { return static_cast<int>(_oneShots.size()); }

    // Every play of the process since the last reset.
    static const std::vector<AudioPlayRecord>& PlayLog();
    static void ClearPlayLog();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    struct OneShot {
        Ref<AudioClip> clip;
        float remaining = 0;
    };
    static void AdvanceAll();
    static LazyFrameHook& FrameHook();
    static const bool kFrameHookReady;
    void Advance(float seconds);
    void Track();
    void Record(AudioPlayRecord::Kind kind, AudioClip* played, float startTime, float volume);

    Ref<AudioClip> _clip;
    Ref<AudioMixerGroup> _outputAudioMixerGroup;
    bool _mute = false;
    bool _bypassEffects = false;
    bool _bypassListenerEffects = false;
    bool _bypassReverbZones = false;
    bool _playOnAwake = true;
    bool _loop = false;
    int _priority = 128;
    float _volume = 1;
    float _pitch = 1;
    float _panStereo = 0;
    float _spatialBlend = 0;
    float _reverbZoneMix = 1;
    float _dopplerLevel = 1;
    float _spread = 0;
    AudioRolloffMode _rolloffMode = AudioRolloffMode::Logarithmic;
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
