#pragma once
#include <string>
#include <vector>

#include "foundation/audio/EnumMusicType.h"
#include "foundation/audio/EnumSoundType.h"
#include "foundation/audio/MusicSO.h"
#include "foundation/audio/SoundSO.h"
#include "foundation/core/MonoSingleton.h"

namespace MyLib {

// The in-house sound-asset player: gives every entry of its listed assets an audio source of
// its own, and plays, pauses and stops the assets by type or by name, gated by the in-house
// sound and music switches. Its sources bypass the mixer. Assets are searched in list order,
// and every asset passed over still makes its choice of entry.
class AudioManager : public MonoSingleton<AudioManager> {
    RINGLET_TYPE(AudioManager, MonoSingleton<AudioManager>)
public:
    void PlaySound(EnumSoundType soundType);
    void PlayOneShot(const std::string& soundName);
    void PlaySound(const std::string& soundName);
    // Plays only once the delay of the last delayed play has run out.
    void DelayPlaySound(EnumSoundType soundType, float timeDelay);
    void PauseSound(EnumSoundType soundType);
    void UnPauseSound(EnumSoundType soundType);
    void PauseSound(const std::string& soundName);
    void UnPauseSound(const std::string& soundName);
    void StopSound(EnumSoundType soundType);
    void StopSound(const std::string& soundName);
    void StopSound();

    void PlayMusic(EnumMusicType musicType);
    void PlayMusic(const std::string& soundName);
    void StopMusic();
    void PauseMusic();
    void UnPauseMusic();
    void StopMusic(EnumMusicType musicType);
    void StopMusic(const std::string& soundName);

    void ChangeSoundState(bool state);
    void ChangeMusicState(bool state);

    static float TimeDelay() { return _timeDelay; }

protected:
    void OnCreate() override;
    void Update() override;
    void RegisterEvent() override;
    void UnRegisterEvent() override;

private:
    void RegisterSources();
    template <class Match>
    SoundSO* FindSound(Match match, Sound*& chosen);
    template <class Match>
    MusicSO* FindMusic(Match match, Sound*& chosen);
    void PlayOnce(SoundSO* asset, Sound* chosen);
    void PlayFromStart(MySO* asset, Sound* chosen);

    std::vector<engine::Ref<SoundSO>> _sounds;
    std::vector<engine::Ref<MusicSO>> _musics;
    static float _timeDelay;
    static const bool kDelayResetRegistered;
};

}  // namespace MyLib
