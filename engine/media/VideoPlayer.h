#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/media/FootageCatalog.h"
#include "engine/media/RenderTexture.h"
#include "engine/media/VideoClip.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {

class LazyFrameHook;

enum class VideoSource { VideoClip = 0, Url = 1 };
enum class VideoAspectRatio { NoScaling = 0, FitVertically = 1, FitHorizontally = 2, FitInside = 3, FitOutside = 4, Stretch = 5 };
// What moves a video on: game time (stops while the time scale is 0) or real time.
enum class VideoClock { GameTime, RealTime };

// Streams an address (or plays a packed clip) into a render texture, silently: what an
// address holds comes from the footage catalogue. Preparing takes frames; Play prepares first
// when needed and playback starts once prepared. The events arrive in the media phase of the
// frame where they happen: started each time playback starts (a resume too), loop point at the
// end of every pass, errors with their message. A clip that does not loop stops at its end;
// Play then starts it over. Playback halts while the app is paused.
class VideoPlayer : public Behaviour {
    RINGLET_TYPE(VideoPlayer, Behaviour)
public:
    Event<void(VideoPlayer*)> started;
    Event<void(VideoPlayer*)> loopPointReached;
    Event<void(VideoPlayer*)> prepareCompleted;
    Event<void(VideoPlayer*, const std::string&)> errorReceived;

    VideoSource source() const { return _source; }
    void source(VideoSource s);
    const std::string& url() const { return _url; }
    // A new address or clip drops what was prepared.
    void url(const std::string& value);
    VideoClip* clip() const { return _clip.Get(); }
    void clip(VideoClip* c);
    RenderTexture* targetTexture() const { return _targetTexture.Get(); }
    void targetTexture(RenderTexture* t) { _targetTexture = t; }
    bool isLooping() const { return _isLooping; }
    void isLooping(bool v);
    bool playOnAwake() const { return _playOnAwake; }
    void playOnAwake(bool v) { _playOnAwake = v; }
    VideoAspectRatio aspectRatio() const { return _aspectRatio; }
    void aspectRatio(VideoAspectRatio a);
    float playbackSpeed() const { return _playbackSpeed; }
    void playbackSpeed(float v);

    void Prepare();
    void Play();
    void Pause();
    void Stop();

    bool isPrepared() const { return _phase == Phase::Prepared; }
    bool isPlaying() const { return _playing; }
    bool isPaused() const { return _paused; }
    // Seconds into the clip; setting it seeks (before the clip is prepared, the seek waits).
    double time() const { return _time; }
    void time(double seconds);
    // The frame shown, -1 before the clip is prepared; setting it seeks to that frame.
    std::int64_t frame() const;
    void frame(std::int64_t value);
    std::uint64_t frameCount() const;
    double length() const { return isPrepared() ? _footage.duration : 0.0; }
    float frameRate() const { return isPrepared() ? _footage.frameRate : 0.0f; }
    int width() const { return isPrepared() ? _footage.width : 0; }
    int height() const { return isPrepared() ? _footage.height : 0; }

    // The calls made on this player, e.g. "url=https://…", "Prepare", "Play", "time=5", "frame=0".
    const std::vector<std::string>& CallLog() const { return _calls; }

    static VideoClock clock();
    static void clock(VideoClock c);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    enum class Phase { Idle, Preparing, Prepared, Failed };
    enum class Notice { Started, LoopPoint, Prepared, Error };
    static void AdvanceAll();
    static LazyFrameHook& FrameHook();
    static const bool kFrameHookReady;
    void Advance(double seconds);
    void Deliver();
    void Track();
    void Reset();
    void BeginPrepare(bool play);
    void StartPlaying();
    void Queue(Notice n, std::string message = {});
    void Call(std::string text);
    bool HasSource() const;

    VideoSource _source = VideoSource::Url;
    std::string _url;
    Ref<VideoClip> _clip;
    Ref<RenderTexture> _targetTexture;
    bool _isLooping = false;
    bool _playOnAwake = true;
    VideoAspectRatio _aspectRatio = VideoAspectRatio::FitVertically;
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
