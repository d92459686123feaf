/*
 * Drives a round's video with two routines and two player events. Setup stores the asset and level
 * and attaches the handlers; Load starts playback, and Loading waits for it, seeks to the level
 * and pauses. After Play, the watch begun by the Started event halts the video at the next level's
 * time, or Looped marks its end; either way the finish event is raised. End detaches the handlers,
 * so Setup must run again before the next Load.
 */
#include "games/colour/GuessColorVideo.h"

#include "engine/core/Delegate.h"
#include "foundation/core/UtilGame.h"
#include "phone/characters/Contants.h"

RINGLET_DEFINE_TYPE(GuessColorVideo, "GuessColorVideo") {
    type.Field("_videoPlayer", &GuessColorVideo::_videoPlayer)
        .Field("_renderTexture", &GuessColorVideo::_renderTexture)
        .Field("_maskVideo", &GuessColorVideo::_maskVideo)
        .Field("_previewVideo", &GuessColorVideo::_previewVideo)
        .Field("_loadingObject", &GuessColorVideo::_loadingObject)
        .Field("_highlightPS", &GuessColorVideo::_highlightPS)
        .Field("_onFinishPartVideoEvent", &GuessColorVideo::_onFinishPartVideoEvent);
    type.Method("Resume", &GuessColorVideo::Resume);
}

namespace {
using PlayerHandler = engine::Delegate<void(engine::VideoPlayer*)>;
}  // namespace

void GuessColorVideo::Setup(GuessColorSO* asset, int level) {
    _guessColorSO = asset;
    _level = level;
    AttachHandlers();
    auto* player = _videoPlayer.Get();
    if (player) player->SetAspectRatio(engine::VideoFit::Stretch);
    engine::ui::Sprite* mask = asset ? asset->MaskVideoSprite() : nullptr;
    if (_maskVideo) _maskVideo->SetSprite(mask);
    if (_previewVideo) _previewVideo->SetSprite(mask);
}

void GuessColorVideo::AttachHandlers() {
    auto* player = _videoPlayer.Get();
    if (!player) return;
    const auto started = PlayerHandler::Bind(this, &GuessColorVideo::CheckPauseTime);
    const auto ended = PlayerHandler::Bind(this, &GuessColorVideo::OnVideoEnd);
    // Setup may run many times on one player. A handler added twice would announce the end of a
    // part twice.
    if (!player->Started.Contains(started)) player->Started += started;
    if (!player->Looped.Contains(ended)) player->Looped += ended;
}

void GuessColorVideo::DetachHandlers() {
    auto* player = _videoPlayer.Get();
    if (!player) return;
    // Removal works with a newly bound delegate because delegates match by object and method, so
    // none has to be stored.
    player->Started -= PlayerHandler::Bind(this, &GuessColorVideo::CheckPauseTime);
    player->Looped -= PlayerHandler::Bind(this, &GuessColorVideo::OnVideoEnd);
}

void GuessColorVideo::Load() {
    auto* player = _videoPlayer.Get();
    if (player && _guessColorSO) {
        player->SetUrl(Contants::RootUrl() + _guessColorSO->VideoLinks());
        player->Prepare();
        player->Play();
    }
    // A repeated Load ends the earlier wait; otherwise both would seek and pause once the video
    // plays.
    UtilGame::Stop(_loadingRoutine, this);
    _loadingRoutine = Owner()->IsActiveInTree() ? StartRoutine(Loading()) : engine::RoutineHandle();
    HideHighlight();
}

engine::Routine GuessColorVideo::Loading() {
    ShowLoading(true);
    auto playing = engine::WaitUntil([this] { return _videoPlayer && _videoPlayer->IsPlaying(); });
    co_await playing;
    // Must come before LoadLevel, which shows the highlight only when the loading object is off.
    ShowLoading(false);
    LoadLevel(_level);
    // Also ends the watch that the Started event may have begun during loading.
    Pause();
}

void GuessColorVideo::ShowLoading(bool shown) {
    if (_loadingObject) _loadingObject->SetActive(shown);
    if (_previewVideo) _previewVideo->Owner()->SetActive(shown);
}

void GuessColorVideo::CheckPauseTime(engine::VideoPlayer*) {
    UtilGame::Stop(_pauseRoutine, this);
    _pauseRoutine = Owner()->IsActiveInTree() ? StartRoutine(PauseAtNextLevel()) : engine::RoutineHandle();
}

// With three colours and pause times 0, 4 and 9, level 0 stops at 4 and level 1 at 9. Level 2 has
// no successor, so the routine returns at once and OnVideoEnd does the announcing.
engine::Routine GuessColorVideo::PauseAtNextLevel() {
    // The last level of the round ends with the video instead.
    if (!_guessColorSO || _level + 1 >= _guessColorSO->Count()) co_return;
    while (true) {
        auto* player = _videoPlayer.Get();
        // A time missing from the list reads as 0, which lets the part finish at the first check.
        const float stopAt = _guessColorSO ? _guessColorSO->PauseTime(_level + 1, 0) : 0;
        // Checked once a frame, so the video can be slightly past the mark; an equality test would
        // miss it.
        if (player && player->GetTime() >= stopAt) {
            // Pauses the player directly, because this class's own Pause would stop the routine
            // that is running here before it announces.
            player->Pause();
            _onFinishPartVideoEvent.Invoke();
            co_return;
        }
        co_await engine::NextFrame();
    }
}

void GuessColorVideo::OnVideoEnd(engine::VideoPlayer*) { _onFinishPartVideoEvent.Invoke(); }

void GuessColorVideo::Play(int level) {
    // Set before the player starts, since the watch reads _level to find its stopping time.
    _level = level;
    if (_videoPlayer) _videoPlayer->Play();
    HideHighlight();
}

void GuessColorVideo::Pause() {
    if (_videoPlayer) _videoPlayer->Pause();
    // Without this the watch would go on polling a paused video. Only the Started event begins a
    // new one.
    UtilGame::Stop(_pauseRoutine, this);
    _pauseRoutine = {};
}

void GuessColorVideo::Resume() {
    if (_videoPlayer) _videoPlayer->Play();
}

void GuessColorVideo::LoadLevel(int level) {
    if (_videoPlayer && _guessColorSO) _videoPlayer->SetTime(_guessColorSO->PauseTime(level, 0));
    if (_loadingObject && _loadingObject->IsActiveSelf()) HideHighlight();
    else ShowHighlight(level);
}

void GuessColorVideo::ShowHighlight(int level) {
    auto* particles = _highlightPS.Get();
    if (!particles) return;
    particles->GetTransform()->SetLocalPosition(_guessColorSO ? _guessColorSO->HighlightAt(level) : engine::Vector3{});
    particles->Play();
}

void GuessColorVideo::HideHighlight() {
    auto* particles = _highlightPS.Get();
    if (!particles) return;
    particles->Stop();
    // Stop ends the emission; Clear removes the particles already in the air.
    particles->Clear();
}

void GuessColorVideo::End() {
    UtilGame::Stop(_loadingRoutine, this);
    _loadingRoutine = {};
    ShowLoading(false);
    UtilGame::Stop(_pauseRoutine, this);
    _pauseRoutine = {};
    // Comes before the player is stopped, so that no event raised on the way down reaches this
    // object.
    DetachHandlers();
    _returnPause = false;
    auto* player = _videoPlayer.Get();
    if (player) {
        player->Stop();
        player->SetFrame(0);
        player->SetAspectRatio(engine::VideoFit::FitInside);
    }
    if (_renderTexture) _renderTexture->Release();
}

void GuessColorVideo::CheckPause() {
    // Overwritten on each call: a second CheckPause in a row finds the video already paused and
    // stores false, and ReturnPause then leaves it standing.
    _returnPause = _videoPlayer && _videoPlayer->IsPlaying();
    if (_returnPause) Pause();
}

void GuessColorVideo::ReturnPause() {
    if (!_returnPause) return;
    // Once: a later panel hide must not start a video that has stopped at its level since.
    _returnPause = false;
    if (_videoPlayer) _videoPlayer->Play();
}
