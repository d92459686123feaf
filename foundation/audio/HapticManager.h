#pragma once
#include "engine/device/Haptics.h"
#include "foundation/core/Singleton.h"

// Plays a haptics preset while the saved haptic switch is on.
class HapticManager : public Singleton<HapticManager> {
    RINGLET_TYPE(HapticManager, Singleton<HapticManager>)
public:
    void PlayHaptic(engine::HapticPreset type);
};
