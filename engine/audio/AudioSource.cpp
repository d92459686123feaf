/*
 * Simulates playback without producing sound: Play, UnPause and PlayOneShot change the state,
 * write a log entry and put the source in a shared set, which then calls Advance with real time to
 * move the position. The clip (_mainActive, _time) and the one-shots run side by side, while a
 * single _paused flag holds both. App suspension is kept apart from that flag. The play log is
 * shared by all sources and is emptied by a static reset or by ClearPlayLog.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/loop/SteppedSet.h"
#include "engine/object/SceneObject.h"

namespace engine {

RINGLET_DEFINE_TYPE(AudioSource, "engine.AudioSource") {
    type.Field("clip", &AudioSource::_clip)
        .Field("output", &AudioSource::_output)
        .Field("mute", &AudioSource::_mute)
        .Field("bypassEffects", &AudioSource::_bypassEffects)
        .Field("bypassListenerEffects", &AudioSource::_bypassListenerEffects)
        .Field("bypassReverbZones", &AudioSource::_bypassReverbZones)
        .Field("playOnCreate", &AudioSource::_playOnCreate)
        .Field("loop", &AudioSource::_loop)
        .Field("priority", &AudioSource::_priority)
        .Field("volume", &AudioSource::_volume)
        .Field("pitch", &AudioSource::_pitch)
        .Field("panStereo", &AudioSource::_panStereo)
        .Field("spatialBlend", &AudioSource::_spatialBlend)
        .Field("reverbZoneMix", &AudioSource::_reverbZoneMix)
        .Field("dopplerLevel", &AudioSource::_dopplerLevel)
        .Field("spread", &AudioSource::_spread)
        .Field("falloff", &AudioSource::_falloff)
        .Field("minDistance", &AudioSource::_minDistance)
        .Field("maxDistance", &AudioSource::_maxDistance)
        .Field("ignoreListenerVolume", &AudioSource::_ignoreListenerVolume)
        .Field("ignoreListenerPause", &AudioSource::_ignoreListenerPause);
    type.Method("Play", &AudioSource::Play).Method("Pause", &AudioSource::Pause).Method("Stop", &AudioSource::Stop);
}

namespace {

struct AudioState {
    std::vector<AudioPlayRecord> log;
    AudioState() {
        // The log outlives any one source, so it has to be emptied when the statics are reset.
        StaticReset::Register([this] { log.clear(); });
    }
};

AudioState& S() {
    static AudioState s;
    return s;
}

// A NaN fails every comparison, so std::clamp would return it unchanged; the old value is kept
// instead.
float Clamped(float v, float lo, float hi, float old) { return std::isnan(v) ? old : std::clamp(v, lo, hi); }

}  // namespace

SteppedSet<AudioSource> AudioSource::_sounding(
    FramePhase::Media,
    [](AudioSource& s) {
        // The first frame after a resume is skipped because its delta also covers the time in the
        // background.
        if (s.IsPlaying() && !s._suspended && s._resumedAtFrame != Time::FrameCount()) s.Advance(Time::RealDelta());
    },
    [](const AudioSource& s) { return s._mainActive || !s._oneShots.empty(); });

void AudioSource::Track() { _sounding.Add(this); }

// Pitch scales the step: 0.25 s at pitch 2 moves the clip by 0.5 s. A clip that ends or has gone
// returns to position 0, so the next Play starts there.
void AudioSource::Advance(float seconds) {
    float step = seconds * _pitch;
    if (_mainActive) {
        AudioClip* c = _clip.Get();
        float len = c ? c->Length() : 0.0f;
        if (!c) {
            _mainActive = false;
            _time = 0;
        } else if (len <= 0) {
            // An empty clip has nothing to play; looping it would spin in place for ever.
            _mainActive = false;
            _time = 0;
        } else {
            _time += step;
            if (_time >= len || _time < 0) {
                if (_loop) {
                    // fmod keeps the sign of its first argument, so backwards play needs the extra
                    // addition: with a length of 4, a time of -0.5 becomes 3.5, while 5 becomes 1.
                    _time = std::fmod(_time, len);
                    if (_time < 0) _time += len;
                } else {
                    _mainActive = false;
                    _time = 0;
                }
            }
        }
    }
    // One-shots count down by the size of the step, so they run out under a negative pitch as
    // well; at pitch 0 they stay.
    float used = std::fabs(step);
    for (auto& o : _oneShots) o.remaining -= used;
    std::erase_if(_oneShots, [](const OneShot& o) { return o.remaining <= 0; });
}

void AudioSource::SetClip(AudioClip* c) {
    if (c == _clip.Get()) return;
    _mainActive = false;
    // The pause survives only if one-shots remain for it to hold; otherwise the source would count
    // as paused with nothing to resume.
    _paused = _paused && !_oneShots.empty();
    _time = 0;
    _clip = c;
}

void AudioSource::SetPriority(int v) { _priority = std::clamp(v, 0, 256); }
void AudioSource::SetVolume(float v) { _volume = Clamped(v, 0, 1, _volume); }
void AudioSource::SetPitch(float v) { _pitch = Clamped(v, -3, 3, _pitch); }
void AudioSource::SetPanStereo(float v) { _panStereo = Clamped(v, -1, 1, _panStereo); }
void AudioSource::SetSpatialBlend(float v) { _spatialBlend = Clamped(v, 0, 1, _spatialBlend); }
void AudioSource::SetReverbZoneMix(float v) { _reverbZoneMix = Clamped(v, 0, 1.1f, _reverbZoneMix); }
void AudioSource::SetDopplerLevel(float v) { _dopplerLevel = Clamped(v, 0, 5, _dopplerLevel); }
void AudioSource::SetSpread(float v) { _spread = Clamped(v, 0, 360, _spread); }
void AudioSource::SetMinDistance(float v) { _minDistance = Clamped(v, 0, 1e9f, _minDistance); }
void AudioSource::SetMaxDistance(float v) { _maxDistance = Clamped(v, 0, 1e9f, _maxDistance); }

void AudioSource::Play() {
    if (!IsRunning()) {
        Log::Warning("Cannot play " + ToString() + ": the audio source is disabled", this);
        return;
    }
    AudioClip* c = _clip.Get();
    if (!c) return;
    // A source paused with only one-shots running fails this test: the code below then starts its
    // clip and lets the one-shots go on.
    if (_paused && _mainActive) {
        _paused = false;
        Record(AudioPlayRecord::Kind::Resume, c, _time, _volume);
        Track();
        return;
    }
    // Only a playing clip is rewound; a stopped one keeps the position that SetTime may have given
    // it.
    if (_mainActive) _time = 0;
    _paused = false;
    _mainActive = true;
    Record(AudioPlayRecord::Kind::Play, c, _time, _volume);
    Track();
}

void AudioSource::Pause() {
    // Pausing an idle source does nothing, so a later Play is not taken for a resume.
    if (IsPlaying()) _paused = true;
}

void AudioSource::UnPause() {
    if (!_paused) return;
    _paused = false;
    // Only the clip gets a log entry on resume; one-shots carry on without one.
    if (_mainActive) Record(AudioPlayRecord::Kind::Resume, _clip.Get(), _time, _volume);
    Track();
}

void AudioSource::Stop() {
    _mainActive = false;
    _paused = false;
    _time = 0;
    _oneShots.clear();
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    if (!oneShot) {
        Log::Warning("PlayOneShot on " + ToString() + " needs a clip", this);
        return;
    }
    if (!IsRunning()) {
        Log::Warning("Cannot play " + ToString() + ": the audio source is disabled", this);
        return;
    }
    if (oneShot->Length() <= 0) return;
    _oneShots.push_back({oneShot, oneShot->Length()});
    // There is no upper limit: a scale of 3 at volume 0.5 is logged as 1.5. A negative scale
    // counts as 0 and a NaN as 1.
    float scale = std::isnan(volumeScale) ? 1.0f : std::max(0.0f, volumeScale);
    Record(AudioPlayRecord::Kind::OneShot, oneShot, 0, _volume * scale);
    Track();
}

void AudioSource::SetTime(float seconds) {
    AudioClip* c = _clip.Get();
    if (!c || std::isnan(seconds)) return;
    // The very end is allowed; from there the next forward step ends the clip or wraps it.
    _time = std::clamp(seconds, 0.0f, c->Length());
}

float AudioSource::AudibleVolume() const {
    if (_mute) return 0;
    float v = _volume;
    if (auto* g = _output.Get()) v *= g->Gain();
    return v;
}

void AudioSource::Record(AudioPlayRecord::Kind kind, AudioClip* played, float startTime, float volume) {
    AudioPlayRecord r;
    r.kind = kind;
    r.source = this;
    // The names are stored as text, so an entry stays readable after the object or clip is renamed
    // or gone.
    r.objectName = Owner() ? Owner()->GetName() : std::string();
    r.clip = played ? played->GetName() : std::string();
    r.startTime = startTime;
    r.loop = kind == AudioPlayRecord::Kind::OneShot ? false : _loop;
    r.volume = volume;
    r.frame = Time::FrameCount();
    S().log.push_back(std::move(r));
}

const std::vector<AudioPlayRecord>& AudioSource::PlayLog() { return S().log; }
void AudioSource::ClearPlayLog() { S().log.clear(); }

void AudioSource::OnEnable() {
    // This runs on each enable, not just the first, so switching an object off and on starts its
    // clip again from 0.
    if (_playOnCreate && _clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnAppPause(bool paused) {
    // A flag of its own keeps a source that was paused by Pause paused when the app returns.
    // IsPlaying stays true during suspension.
    _suspended = paused;
    if (!paused) _resumedAtFrame = Time::FrameCount();
}

}  // namespace engine
