#pragma once
#include "foundation/core/MonoSingleton.h"

namespace MyLib {

// The in-house settings screen's own record of its three buttons.
class Settings : public MonoSingleton<Settings> {
    RINGLET_TYPE(Settings, MonoSingleton<Settings>)
public:
    bool toggleButtonSound = false;
    bool toggleButtonMusic = false;
    bool toggleButtonVibration = false;

    void SoundState(bool state) { toggleButtonSound = state; }
    void MusicState(bool state) { toggleButtonMusic = state; }
    void VibrationState(bool state) { toggleButtonVibration = state; }
};

}  // namespace MyLib
