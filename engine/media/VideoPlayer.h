#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/media/FootageCatalog.h"
#include "engine/media/RenderTarget.h"
#include "engine/media/VideoClip.h"
#include "engine/object/LifecycleComponent.h"
#include "engine/object/Ref.h"

namespace engine {

template <class T>
class SteppedSet;

enum class VideoOrigin { VideoClip = 0, Url = 1 };
enum class VideoFit { NoScaling = 0, FitVertically = 1, FitHorizontally = 2, FitInside = 3, FitOutside = 4, Stretch = 5 };
// What moves a video on: game time (stops while the time scale is 0) or real time.
enum class VideoClock { GameTime, RealTime };

// Streams an address (or plays a packed clip) into a render texture, silently: what an
// address holds comes from the footage catalogue. Preparing takes frames; Play prepares first
// when needed and playback starts once prepared. The events arrive in the media phase of the
// frame where they happen: started each time playback starts (a resume too), loop point at the
// end of every pass, errors with their message. A clip that does not loop stops at its end;
// Play then starts it over. Playback halts while the app is paused.
class VideoPlayer : public LifecycleComponent {
    RINGLET_TYPE(VideoPlayer, LifecycleComponent)
public:
    Event<void(VideoPlayer*)> Started;
    Event<void(VideoPlayer*)> Looped;
    Event<void(VideoPlayer*)> Prepared;
    Event<void(VideoPlayer*, const std::string&)> Failed;

    VideoOrigin Source() const { return _source; }
    void SetSource(VideoOrigin s);
    const std::string& GetUrl() const { return _url; }
    // A new address or clip drops what was prepared.
    void SetUrl(const std::string& value);
    VideoClip* Clip() const { return _clip.Get(); }
    void SetClip(VideoClip* c);
    RenderTarget* Target() const { return _target.Get(); }
    void SetTarget(RenderTarget* t) { _target = t; }
    bool IsLooping() const { return _isLooping; }
    void SetLooping(bool v);
    bool PlayOnCreate() const { return _playOnCreate; }
    void SetPlayOnCreate(bool v) { _playOnCreate = v; }
    VideoFit AspectRatio() const { return _aspectRatio; }
    void SetAspectRatio(VideoFit a);
    float PlaybackSpeed() const { return _playbackSpeed; }
    void SetPlaybackSpeed(float v);

    void Prepare();
    void Play();
    void Pause();
    void Stop();

    bool IsPrepared() const { return _phase == Phase::Prepared; }
    bool IsPlaying() const { return _playing; }
    bool IsPaused() const { return _paused; }
    // Seconds into the clip; setting it seeks (before the clip is prepared, the seek waits).
    double GetTime() const { return _time; }
    void SetTime(double seconds);
    // The frame shown, -1 before the clip is prepared; setting it seeks to that frame.
    std::int64_t Frame() const;
    void SetFrame(std::int64_t value);
    std::uint64_t FrameCount() const;
    double Length() const { return IsPrepared() ? _footage.duration : 0.0; }
    float FrameRate() const { return IsPrepared() ? _footage.frameRate : 0.0f; }
    int Width() const { return IsPrepared() ? _footage.width : 0; }
    int Height() const { return IsPrepared() ? _footage.height : 0; }

    // The calls made on this player, e.g. "url=https://…", "Prepare", "Play", "time=5", "frame=0".
    const std::vector<std::string>& CallLog() const { return _calls; }

    static VideoClock GetClock();
    static void SetClock(VideoClock c);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnAppPause(bool paused) override;

private:
    enum class Phase { Idle, Preparing, Prepared, Failed };
    enum class Notice { Started, LoopPoint, Prepared, Error };
    // The players preparing or playing a clip, or with notices still to deliver.
    static SteppedSet<VideoPlayer> _busy;
    void Advance(double seconds);
    void Deliver();
    void Track();
    void Reset();
    void BeginPrepare(bool play);
    void StartPlaying();
    void Queue(Notice n, std::string message = {});
    void Call(std::string text);
    bool HasSource() const;

    VideoOrigin _source = VideoOrigin::Url;
    std::string _url;
    Ref<VideoClip> _clip;
    Ref<RenderTarget> _target;
    bool _isLooping = false;
    bool _playOnCreate = true;
    VideoFit _aspectRatio = VideoFit::FitVertically;
    float _playbackSpeed = 1;

    Phase _phase = Phase::Idle;
    Footage _footage;
    int _framesLeft = 0;
    bool _playing = false;
    bool _paused = false;
    bool _playWanted = false;
    bool _ended = false;
    double _time = 0;
    std::optional<double> _pendingSeek;
    std::optional<std::int64_t> _pendingFrame;  // a frame seek waits for the clip's frame rate
    std::vector<std::pair<Notice, std::string>> _notices;
    std::vector<std::string> _calls;
    bool _suspended = false;
    std::int64_t _resumedAtFrame = -1;
};

}  // namespace engine
