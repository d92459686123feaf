/*
 * Simulates video playback as a small state machine that moves only in the media phase. Calls such
 * as Play, Pause and SetTime change flags or begin preparing; once a frame _busy runs Advance,
 * which counts down the preparation or moves _time on, and then Deliver, which raises the events.
 * Events are never raised inside the calls themselves: they wait in _notices. Stop, disabling, and
 * a change of the source in use all go through Reset, back to Idle.
 */
#include "engine/media/VideoPlayer.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/loop/SteppedSet.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"

namespace engine {

RINGLET_DEFINE_TYPE(VideoPlayer, "engine.VideoPlayer") {
    type.Field("source", &VideoPlayer::_source)
        .Field("url", &VideoPlayer::_url)
        .Field("clip", &VideoPlayer::_clip)
        .Field("target", &VideoPlayer::_target)
        .Field("looping", &VideoPlayer::_isLooping)
        .Field("playOnCreate", &VideoPlayer::_playOnCreate)
        .Field("aspectRatio", &VideoPlayer::_aspectRatio)
        .Field("playbackSpeed", &VideoPlayer::_playbackSpeed);
    type.Method("Play", &VideoPlayer::Play)
        .Method("Pause", &VideoPlayer::Pause)
        .Method("Stop", &VideoPlayer::Stop)
        .Method("Prepare", &VideoPlayer::Prepare);
    type.EventField("started", &VideoPlayer::Started)
        .EventField("looped", &VideoPlayer::Looped)
        .EventField("prepared", &VideoPlayer::Prepared)
        .EventField("failed", &VideoPlayer::Failed);
}

namespace {

struct VideoState {
    VideoClock clock = VideoClock::GameTime;
    VideoState() {
        // Holding `this` is fine because the one VideoState is a function's static and lives until
        // the program exits.
        StaticReset::Register([this] { clock = VideoClock::GameTime; });
    }
};

VideoState& S() {
    static VideoState s;
    return s;
}

// Stream formatting keeps the call log short: 5.0 becomes "5", where std::to_string would give
// "5.000000".
std::string Number(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

}  // namespace

// Advance comes before Deliver so that what happens in a step is told in the same frame. The last
// function says who is still busy: a failed or stopped player counts until its notices have gone
// out, and a paused one that is prepared goes on counting.
SteppedSet<VideoPlayer> VideoPlayer::_busy(
    FramePhase::Media,
    [](VideoPlayer& p) {
        p.Advance(S().clock == VideoClock::GameTime ? Time::GameDelta() : Time::RealDelta());
        p.Deliver();
    },
    [](const VideoPlayer& p) { return (p._phase != Phase::Idle && p._phase != Phase::Failed) || !p._notices.empty(); });

VideoClock VideoPlayer::GetClock() { return S().clock; }
void VideoPlayer::SetClock(VideoClock c) { S().clock = c; }

void VideoPlayer::Track() { _busy.Add(this); }

void VideoPlayer::Advance(double seconds) {
    if (_phase == Phase::Preparing) {
        // Such footage stays in Preparing, with no event, until something resets the player.
        if (_footage.neverPlays) return;
        // With 2 frames to wait, two steps count down and the third prepares; with 0 the first
        // step does. Footage that fails goes through the same wait first.
        if (_framesLeft > 0) {
            --_framesLeft;
            return;
        }
        if (!_footage.failMessage.empty()) {
            _phase = Phase::Failed;
            _playing = _paused = _playWanted = false;
            Log::Warning("VideoPlayer " + ToString() + ": " + _footage.failMessage, this);
            Queue(Notice::Error, _footage.failMessage);
            return;
        }
        _phase = Phase::Prepared;
        // A frame seek can be turned into seconds only now that the frame rate is known: frame 60
        // at 30 a second is 2.0. The setters clear each other's seek, so the latest one counts.
        if (_pendingFrame) _time = static_cast<double>(*_pendingFrame) / _footage.frameRate;
        else if (_pendingSeek) _time = *_pendingSeek;
        _time = std::clamp(_time, 0.0, _footage.duration);
        _pendingSeek.reset();
        _pendingFrame.reset();
        // Queued before StartPlaying queues its own notice, so listeners hear Prepared before
        // Started.
        Queue(Notice::Prepared);
        if (auto* t = _target.Get()) t->WriteFrame();
        if (_playWanted) StartPlaying();
        return;
    }
    if (_phase != Phase::Prepared || !_playing) return;
    // The frame of the resume is skipped too, so whatever time its delta holds does not move the
    // video.
    if (_suspended || _resumedAtFrame == Time::FrameCount()) return;
    double duration = _footage.duration;
    _time += seconds * _playbackSpeed;
    if (_time >= duration) {
        // In a 10 second clip, 10.05 wraps to 0.05. A step that spans several passes still queues
        // one loop point. A clip of length 0 ends even when looping, since fmod by 0 would make
        // _time NaN.
        if (_isLooping && duration > 0) {
            _time = std::fmod(_time, duration);
        } else {
            _time = duration;
            _playing = false;
            // Remembered so that the next start rewinds; _time itself stays at the end and keeps
            // the last frame current.
            _ended = true;
        }
        Queue(Notice::LoopPoint);
    }
    if (auto* t = _target.Get()) t->WriteFrame();
}

void VideoPlayer::Deliver() {
    // The list is taken out before the handlers run, so a handler may call Play or SetUrl without
    // disturbing this loop; what it queues goes out in the next step.
    auto notices = std::move(_notices);
    _notices.clear();
    for (auto& [kind, message] : notices) {
        switch (kind) {
            case Notice::Started:
                World::Guard(this, "Started", [this] { Started.Invoke(this); });
                break;
            case Notice::LoopPoint:
                World::Guard(this, "Looped", [this] { Looped.Invoke(this); });
                break;
            case Notice::Prepared:
                World::Guard(this, "Prepared", [this] { Prepared.Invoke(this); });
                break;
            case Notice::Error:
                World::Guard(this, "Failed", [this, &message] { Failed.Invoke(this, message); });
                break;
        }
    }
}

void VideoPlayer::Queue(Notice n, std::string message) { _notices.emplace_back(n, std::move(message)); }

void VideoPlayer::Call(std::string text) { _calls.push_back(std::move(text)); }

// Only the chosen source counts: a clip does not help a player set to Url, nor an address one set
// to VideoClip.
bool VideoPlayer::HasSource() const { return _source == VideoOrigin::Url ? !_url.empty() : static_cast<bool>(_clip); }

// Leaves _notices alone, so events queued before a Stop are still delivered. Waiting seeks are
// dropped.
void VideoPlayer::Reset() {
    _phase = Phase::Idle;
    _playing = _paused = _playWanted = _ended = false;
    _time = 0;
    _pendingSeek.reset();
    _pendingFrame.reset();
    _framesLeft = 0;
}

// Needs HasSource() to hold, as the clip is used without a check. A seek made beforehand is kept
// and applied once prepared. Track comes first so that even an address refused at once gets its
// Failed event delivered.
void VideoPlayer::BeginPrepare(bool play) {
    Track();
    _playWanted = play;
    _paused = false;
    _ended = false;
    if (_source == VideoOrigin::Url) {
        auto answer = FootageCatalog::Resolve(_url);
        if (!answer.ok) {
            _phase = Phase::Failed;
            _playWanted = false;
            Log::Warning("VideoPlayer " + ToString() + ": " + answer.error, this);
            Queue(Notice::Error, answer.error);
            return;
        }
        _footage = answer.footage;
    } else {
        VideoClip* c = _clip.Get();
        // Starts afresh so that nothing of an address resolved earlier carries over to the clip.
        _footage = Footage{};
        _footage.duration = c->Length();
        _footage.frameRate = c->FrameRate();
        _footage.width = c->Width();
        _footage.height = c->Height();
        _footage.framesBeforePlaying = 0;  // packed with the app: ready at the next frame
    }
    // Written as a negated test so that NaN is caught too. Later code divides by the frame rate
    // and clamps to 0..duration, which needs a duration that is not negative.
    if (!(_footage.frameRate > 0)) _footage.frameRate = 30;
    if (!(_footage.duration >= 0)) _footage.duration = 0;
    _framesLeft = std::max(0, _footage.framesBeforePlaying);
    _phase = Phase::Preparing;
}

void VideoPlayer::StartPlaying() {
    if (_ended) {
        _time = 0;
        _ended = false;
    }
    _playing = true;
    _paused = false;
    _playWanted = false;
    Queue(Notice::Started);
}

void VideoPlayer::SetSource(VideoOrigin s) {
    if (s == _source) return;
    _source = s;
    Reset();
}

// Logged before the comparison, so the call log also shows calls that change nothing.
void VideoPlayer::SetUrl(const std::string& value) {
    Call("url=" + value);
    if (value == _url) return;
    _url = value;
    if (_source == VideoOrigin::Url) Reset();
}

void VideoPlayer::SetClip(VideoClip* c) {
    Call(c ? "clip=" + c->GetName() : "clip=none");
    if (c == _clip.Get()) return;
    _clip = c;
    // A clip switches the source before the test below, so a new clip resets the player even if an
    // address was playing; clearing the clip leaves a playing address alone.
    if (c) _source = VideoOrigin::VideoClip;
    if (_source == VideoOrigin::VideoClip) Reset();
}

void VideoPlayer::SetLooping(bool v) {
    Call(std::string("isLooping=") + (v ? "true" : "false"));
    _isLooping = v;
}

void VideoPlayer::SetAspectRatio(VideoFit a) {
    Call("aspectRatio=" + std::to_string(static_cast<int>(a)));
    _aspectRatio = a;
}

void VideoPlayer::SetPlaybackSpeed(float v) {
    // NaN passes through std::clamp and would spoil _time for good. A negative speed becomes 0,
    // which holds the video still.
    if (std::isnan(v)) return;
    _playbackSpeed = std::clamp(v, 0.0f, 10.0f);
}

void VideoPlayer::Prepare() {
    Call("Prepare");
    if (!HasSource()) {
        Log::Warning("VideoPlayer " + ToString() + " has nothing to prepare", this);
        return;
    }
    if (_phase == Phase::Idle || _phase == Phase::Failed) BeginPrepare(false);
}

void VideoPlayer::Play() {
    Call("Play");
    if (!IsRunning()) {
        Log::Warning("Cannot play " + ToString() + ": the video player is disabled", this);
        return;
    }
    if (!HasSource()) {
        Log::Warning("VideoPlayer " + ToString() + " has nothing to play", this);
        return;
    }
    Track();
    switch (_phase) {
        case Phase::Idle:
        case Phase::Failed:
            BeginPrepare(true);
            break;
        case Phase::Preparing:
            // Only notes the wish; Advance starts playback once the preparation is done.
            _playWanted = true;
            _paused = false;
            break;
        case Phase::Prepared:
            if (!_playing) StartPlaying();
            break;
    }
}

void VideoPlayer::Pause() {
    Call("Pause");
    switch (_phase) {
        case Phase::Idle:
            // Pausing a player that holds nothing yet prepares it to show its first frame.
            if (!HasSource() || !IsRunning()) return;
            BeginPrepare(false);
            // Set afterwards because BeginPrepare clears the flag, and only if the address was not
            // refused.
            if (_phase == Phase::Preparing) _paused = true;
            break;
        case Phase::Failed:
            break;
        case Phase::Preparing:
            _playWanted = false;
            _paused = true;
            break;
        case Phase::Prepared:
            _playing = false;
            _paused = true;
            break;
    }
}

void VideoPlayer::Stop() {
    Call("Stop");
    Reset();
}

void VideoPlayer::SetTime(double seconds) {
    Call("time=" + Number(seconds));
    if (std::isnan(seconds)) return;
    if (_phase == Phase::Prepared) {
        _time = std::clamp(seconds, 0.0, _footage.duration);
        // Seeking back from the end clears the flag, so Play goes on from there: after a 10 second
        // clip ends, SetTime(4) and Play start at 4, not at 0.
        _ended = _ended && _time >= _footage.duration;
    } else {
        // The upper limit is not known yet; Advance clamps the seek to the duration.
        _pendingSeek = std::max(0.0, seconds);
        _pendingFrame.reset();
    }
}

std::int64_t VideoPlayer::Frame() const {
    if (_phase != Phase::Prepared) return -1;
    // The small addition makes up for rounding: without it 6.9999999 would count as frame 6
    // instead of 7.
    auto f = static_cast<std::int64_t>(std::floor(_time * _footage.frameRate + 1e-6));
    auto last = static_cast<std::int64_t>(FrameCount()) - 1;
    // At the end of a 10 second clip at 30 frames a second f is 300, but the last frame is 299. A
    // clip without frames gives 0.
    return std::clamp<std::int64_t>(f, 0, std::max<std::int64_t>(0, last));
}

void VideoPlayer::SetFrame(std::int64_t value) {
    Call("frame=" + std::to_string(value));
    value = std::max<std::int64_t>(0, value);
    if (_phase == Phase::Prepared) {
        _time = std::clamp(static_cast<double>(value) / _footage.frameRate, 0.0, _footage.duration);
        _ended = _ended && _time >= _footage.duration;
    } else {
        _pendingFrame = value;
        _pendingSeek.reset();
    }
}

std::uint64_t VideoPlayer::FrameCount() const {
    if (_phase != Phase::Prepared) return 0;
    return static_cast<std::uint64_t>(std::llround(_footage.duration * _footage.frameRate));
}

// Applies each time the player is enabled; as OnDisable resets it, playback then begins with a new
// preparation.
void VideoPlayer::OnEnable() {
    if (_playOnCreate && HasSource()) Play();
}

void VideoPlayer::OnDisable() { Reset(); }

void VideoPlayer::OnAppPause(bool paused) {
    // Reset does not touch this flag, so a player started while the app is paused still waits for
    // the resume.
    _suspended = paused;
    if (!paused) _resumedAtFrame = Time::FrameCount();
}

}  // namespace engine
