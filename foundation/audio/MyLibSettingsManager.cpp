/*
 * Reads and writes three on/off preferences and raises an event after each write. The static
 * getters and setters do the work, and the Change methods flip the current value through them.
 * Listeners are told of every write, even one that leaves the value as it was.
 */
#include "foundation/audio/MyLibSettingsManager.h"

#include "foundation/persistence/PrefManager.h"

namespace MyLib {

RINGLET_DEFINE_TYPE(SettingsManager, "MyLib.SettingsManager") {
    type.Method("ChangeSoundState", &SettingsManager::ChangeSoundState)
        .Method("ChangeMusicState", &SettingsManager::ChangeMusicState)
        .Method("ChangeVibrationState", &SettingsManager::ChangeVibrationState);
}

engine::Event<void(bool)> SettingsManager::SoundStateChanged;
engine::Event<void(bool)> SettingsManager::MusicStateChanged;
engine::Event<void(bool)> SettingsManager::VibrationStateChanged;

namespace {
// The events are static, so without this their handlers would be carried over a static reset.
const bool kListenersReset = (engine::StaticReset::Register([] {
                                  SettingsManager::SoundStateChanged.Clear();
                                  SettingsManager::MusicStateChanged.Clear();
                                  SettingsManager::VibrationStateChanged.Clear();
                              }),
                              true);
}  // namespace

bool SettingsManager::SoundState() { return PrefManager::GetBool(kSoundState, true); }
bool SettingsManager::MusicState() { return PrefManager::GetBool(kMusicState, true); }
bool SettingsManager::VibrationState() { return PrefManager::GetBool(kVibrationState, true); }

void SettingsManager::SoundState(bool value) {
    // Stored before the event goes out, because a listener may read the switch again, as the audio
    // manager does before it plays the click.
    PrefManager::SetBool(kSoundState, value);
    SoundStateChanged.Invoke(value);
}

void SettingsManager::MusicState(bool value) {
    PrefManager::SetBool(kMusicState, value);
    MusicStateChanged.Invoke(value);
}

void SettingsManager::VibrationState(bool value) {
    PrefManager::SetBool(kVibrationState, value);
    VibrationStateChanged.Invoke(value);
}

// A switch that was never written reads as true, so its first flip stores false.
void SettingsManager::ChangeSoundState() { SoundState(!SoundState()); }
void SettingsManager::ChangeMusicState() { MusicState(!MusicState()); }
void SettingsManager::ChangeVibrationState() { VibrationState(!VibrationState()); }

}  // namespace MyLib
