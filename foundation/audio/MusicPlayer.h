#pragma once
#include "engine/object/Script.h"
#include "foundation/audio/AudioConfigurationSO.h"
#include "foundation/audio/AudioCueEventChannelSO.h"
#include "foundation/events/EventChannels.h"

// Turns scene and game events into music requests: home music when a scene is ready, the
// in-game track while a game runs.
class MusicPlayer : public engine::Script {
    RINGLET_TYPE(MusicPlayer, engine::Script)
public:
    void PlayHomeMusic();
    void OnStartGame();
    void OnEndGame();
    void OnReloadGame();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<AudioCueEventChannelSO> _playMusicOn;
    engine::Ref<VoidEventChannelSO> _onSceneReady;
    engine::Ref<VoidEventChannelSO> _onReloadGame;
    engine::Ref<VoidEventChannelSO> _onEndGame;
    engine::Ref<VoidEventChannelSO> _onStartGame;
    engine::Ref<AudioCueSO> _musicHome;
    engine::Ref<AudioCueSO> _musicInGame;
    engine::Ref<AudioConfigurationSO> _audioConfig;
    AudioCueKey _keyAudioHome;
    AudioCueKey _keyAudioInGame;
};
