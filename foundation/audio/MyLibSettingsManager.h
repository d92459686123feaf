#pragma once
#include "engine/core/Event.h"
#include "foundation/core/MonoSingleton.h"

namespace MyLib {

// The in-house sound, music and vibration switches, kept in the preference store (true until
// first written). Setting the sound or music switch writes it at once and then tells the
// listeners of its event.
class SettingsManager : public MonoSingleton<SettingsManager> {
    RINGLET_TYPE(SettingsManager, MonoSingleton<SettingsManager>)
public:
    static constexpr const char* kSoundState = "SoundState";
    static constexpr const char* kMusicState = "MusicState";
    static constexpr const char* kVibrationState = "VibrationState";

    static bool SoundState();
    static void SoundState(bool value);
    static bool MusicState();
    static void MusicState(bool value);
    static bool VibrationState();
    static void VibrationState(bool value);

    static engine::Event<void(bool)> SoundStateChanged;
    static engine::Event<void(bool)> MusicStateChanged;
    static engine::Event<void(bool)> VibrationStateChanged;

    // Flip a switch; meant for buttons.
    void ChangeSoundState();
    void ChangeMusicState();
    void ChangeVibrationState();
};

}  // namespace MyLib
