#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/LazyFrameHook.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/object/GameObject.h"

namespace engine {

RINGLET_DEFINE_TYPE(AudioSource, "engine.AudioSource") {
    type.Field("m_Clip", &AudioSource::_clip)
        .Field("m_OutputAudioMixerGroup", &AudioSource::_outputAudioMixerGroup)
        .Field("m_Mute", &AudioSource::_mute)
        .Field("m_BypassEffects", &AudioSource::_bypassEffects)
        .Field("m_BypassListenerEffects", &AudioSource::_bypassListenerEffects)
        .Field("m_BypassReverbZones", &AudioSource::_bypassReverbZones)
        .Field("m_PlayOnAwake", &AudioSource::_playOnAwake)
        .Field("m_Loop", &AudioSource::_loop)
        .Field("m_Priority", &AudioSource::_priority)
        .Field("m_Volume", &AudioSource::_volume)
        .Field("m_Pitch", &AudioSource::_pitch)
        .Field("m_PanStereo", &AudioSource::_panStereo)
        .Field("m_SpatialBlend", &AudioSource::_spatialBlend)
        .Field("m_ReverbZoneMix", &AudioSource::_reverbZoneMix)
        .Field("m_DopplerLevel", &AudioSource::_dopplerLevel)
        .Field("m_Spread", &AudioSource::_spread)
        .Field("m_RolloffMode", &AudioSource::_rolloffMode)
        .Field("m_MinDistance", &AudioSource::_minDistance)
        .Field("m_MaxDistance", &AudioSource::_maxDistance)
        .Field("m_IgnoreListenerVolume", &AudioSource::_ignoreListenerVolume)
        .Field("m_IgnoreListenerPause", &AudioSource::_ignoreListenerPause);
    type.Method("Play", &AudioSource::Play).Method("Pause", &AudioSource::Pause).Method("Stop", &AudioSource::Stop);
}

namespace {

struct AudioState {
    std::vector<Ref<AudioSource>> active;
    std::vector<AudioPlayRecord> log;
    AudioState() {
        StaticReset::Register([this] {
            active.clear();
            log.clear();
        });
    }
};

AudioState& S() {
    static AudioState s;
    return s;
}

float Clamped(float v, float lo, float hi, float old) { return std::isnan(v) ? old : std::clamp(v, lo, hi); }

}  // namespace

LazyFrameHook& AudioSource::FrameHook() {
    static LazyFrameHook hook(FramePhase::Media, &AudioSource::AdvanceAll);
    return hook;
}

// Made while the program starts, so that its boot hook is in place before any engine boot
// (and is never added while a boot runs the hooks).
const bool AudioSource::kFrameHookReady = (FrameHook(), true);

void AudioSource::AdvanceAll() {
    float dt = Time::unscaledDeltaTime();
    auto list = S().active;
    std::vector<Ref<AudioSource>> keep;
    for (auto& ref : list) {
        AudioSource* s = ref.Get();
        if (!s) continue;
        if (s->isPlaying() && !s->_suspended && s->_resumedAtFrame != Time::frameCount()) s->Advance(dt);
        if (s->_mainActive || !s->_oneShots.empty()) keep.push_back(ref);
    }
    // Sources that started during this pass were appended to the live list after the copy.
    for (std::size_t i = list.size(); i < S().active.size(); ++i) keep.push_back(S().active[i]);
    S().active = std::move(keep);
}

void AudioSource::Track() {
    FrameHook().Ensure();
    for (auto& r : S().active)
        if (r == this) return;
    S().active.push_back(this);
}

void AudioSource::Advance(float seconds) {
    float step = seconds * _pitch;
    if (_mainActive) {
        AudioClip* c = _clip.Get();
        float len = c ? c->length() : 0.0f;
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
                    _time = std::fmod(_time, len);
                    if (_time < 0) _time += len;
                } else {
                    _mainActive = false;
                    _time = 0;
                }
            }
        }
    }
    float used = std::fabs(step);
    for (auto& o : _oneShots) o.remaining -= used;
    std::erase_if(_oneShots, [](const OneShot& o) { return o.remaining <= 0; });
}

void AudioSource::clip(AudioClip* c) {
    if (c == _clip.Get()) return;
    _mainActive = false;
    _paused = _paused && !_oneShots.empty();
    _time = 0;
    _clip = c;
}

void AudioSource::priority(int v) { _priority = std::clamp(v, 0, 256); }
void AudioSource::volume(float v) { _volume = Clamped(v, 0, 1, _volume); }
void AudioSource::pitch(float v) { _pitch = Clamped(v, -3, 3, _pitch); }
void AudioSource::panStereo(float v) { _panStereo = Clamped(v, -1, 1, _panStereo); }
void AudioSource::spatialBlend(float v) { _spatialBlend = Clamped(v, 0, 1, _spatialBlend); }
void AudioSource::reverbZoneMix(float v) { _reverbZoneMix = Clamped(v, 0, 1.1f, _reverbZoneMix); }
void AudioSource::dopplerLevel(float v) { _dopplerLevel = Clamped(v, 0, 5, _dopplerLevel); }
void AudioSource::spread(float v) { _spread = Clamped(v, 0, 360, _spread); }
void AudioSource::minDistance(float v) { _minDistance = Clamped(v, 0, 1e9f, _minDistance); }
void AudioSource::maxDistance(float v) { _maxDistance = Clamped(v, 0, 1e9f, _maxDistance); }

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("Cannot play " + ToString() + ": the audio source is disabled", this);
        return;
    }
    AudioClip* c = _clip.Get();
    if (!c) return;
    if (_paused && _mainActive) {
        _paused = false;
        Record(AudioPlayRecord::Kind::Resume, c, _time, _volume);
        Track();
        return;
    }
    if (_mainActive) _time = 0;
    _paused = false;
    _mainActive = true;
    Record(AudioPlayRecord::Kind::Play, c, _time, _volume);
    Track();
}

void AudioSource::Pause() {
    if (isPlaying()) _paused = true;
}

void AudioSource::UnPause() {
    if (!_paused) return;
    _paused = false;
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
    if (!isActiveAndEnabled()) {
        Log::Warning("Cannot play " + ToString() + ": the audio source is disabled", this);
        return;
    }
    if (oneShot->length() <= 0) return;
    _oneShots.push_back({oneShot, oneShot->length()});
    float scale = std::isnan(volumeScale) ? 1.0f : std::max(0.0f, volumeScale);
    Record(AudioPlayRecord::Kind::OneShot, oneShot, 0, _volume * scale);
    Track();
}

void AudioSource::time(float seconds) {
    AudioClip* c = _clip.Get();
    if (!c || std::isnan(seconds)) return;
    _time = std::clamp(seconds, 0.0f, c->length());
}

float AudioSource::audibleVolume() const {
    if (_mute) return 0;
    float v = _volume;
    if (auto* g = _outputAudioMixerGroup.Get()) v *= g->Gain();
    return v;
}

void AudioSource::Record(AudioPlayRecord::Kind kind, AudioClip* played, float startTime, float volume) {
    AudioPlayRecord r;
    r.kind = kind;
    r.source = this;
    r.objectName = gameObject() ? gameObject()->name() : std::string();
    r.clip = played ? played->name() : std::string();
    r.startTime = startTime;
    r.loop = kind == AudioPlayRecord::Kind::OneShot ? false : _loop;
    r.volume = volume;
    r.frame = Time::frameCount();
    S().log.push_back(std::move(r));
}

const std::vector<AudioPlayRecord>& AudioSource::PlayLog() { return S().log; }
void AudioSource::ClearPlayLog() { S().log.clear(); }

void AudioSource::OnEnable() {
    if (_playOnAwake && _clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnApplicationPause(bool paused) {
    _suspended = paused;
    if (!paused) _resumedAtFrame = Time::frameCount();
}

}  // namespace engine
