/*
 * Listens to four game event channels and turns them into play and stop requests on one music
 * channel. Each play request returns a key, which is kept so that a later event can stop that
 * track. The start of a game swaps home music for the game track, its end stops the game track,
 * and a reload stops both. The subscriptions last from OnEnable to OnDisable.
 */
#include "foundation/audio/MusicPlayer.h"

RINGLET_DEFINE_TYPE(MusicPlayer, "MusicPlayer") {
    type.Field("_playMusicOn", &MusicPlayer::_playMusicOn)
        .Field("_onSceneReady", &MusicPlayer::_onSceneReady)
        .Field("_onReloadGame", &MusicPlayer::_onReloadGame)
        .Field("_onEndGame", &MusicPlayer::_onEndGame)
        .Field("_onStartGame", &MusicPlayer::_onStartGame)
        .Field("_musicHome", &MusicPlayer::_musicHome)
        .Field("_musicInGame", &MusicPlayer::_musicInGame)
        .Field("_audioConfig", &MusicPlayer::_audioConfig);
}

namespace {
using Handler = engine::Delegate<void()>;
}

// An unassigned channel is skipped, so the player reacts to whichever events are wired.
void MusicPlayer::OnEnable() {
    if (auto* c = _onSceneReady.Get()) c->OnEventRaised += Handler::Bind(this, &MusicPlayer::PlayHomeMusic);
    if (auto* c = _onReloadGame.Get()) c->OnEventRaised += Handler::Bind(this, &MusicPlayer::OnReloadGame);
    if (auto* c = _onStartGame.Get()) c->OnEventRaised += Handler::Bind(this, &MusicPlayer::OnStartGame);
    if (auto* c = _onEndGame.Get()) c->OnEventRaised += Handler::Bind(this, &MusicPlayer::OnEndGame);
}

// Each removal must name the same object and method as its partner in OnEnable, or the channel
// would go on calling a disabled player.
void MusicPlayer::OnDisable() {
    if (auto* c = _onSceneReady.Get()) c->OnEventRaised -= Handler::Bind(this, &MusicPlayer::PlayHomeMusic);
    if (auto* c = _onReloadGame.Get()) c->OnEventRaised -= Handler::Bind(this, &MusicPlayer::OnReloadGame);
    if (auto* c = _onStartGame.Get()) c->OnEventRaised -= Handler::Bind(this, &MusicPlayer::OnStartGame);
    if (auto* c = _onEndGame.Get()) c->OnEventRaised -= Handler::Bind(this, &MusicPlayer::OnEndGame);
}

void MusicPlayer::PlayHomeMusic() {
    if (auto* c = _playMusicOn.Get()) _keyAudioHome = c->RaisePlayEvent(_musicHome.Get(), _audioConfig.Get());
}

void MusicPlayer::OnStartGame() {
    AudioCueEventChannelSO* c = _playMusicOn.Get();
    if (!c) return;
    // The stop goes out before the play request, so the two tracks are not asked to sound
    // together.
    c->RaiseStopEvent(_keyAudioHome);
    _keyAudioInGame = c->RaisePlayEvent(_musicInGame.Get(), _audioConfig.Get());
}

void MusicPlayer::OnEndGame() {
    if (auto* c = _playMusicOn.Get()) c->RaiseStopEvent(_keyAudioInGame);
}

void MusicPlayer::OnReloadGame() {
    AudioCueEventChannelSO* c = _playMusicOn.Get();
    if (!c) return;
    // The player does not record which track is running, so it sends both keys, even one whose
    // track never started or has already been stopped.
    c->RaiseStopEvent(_keyAudioHome);
    c->RaiseStopEvent(_keyAudioInGame);
}
