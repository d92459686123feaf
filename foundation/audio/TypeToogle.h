#pragma once

// What a settings toggle switches (the spelling is the stored one).
enum class TypeToogle {
    ToggleMusic = 0,        // MusicVolume 1 / 0
    ToggleSound = 1,        // SoundVolume 1 / 0
    ToggleHapic = 2,        // IsHaptic
    ToggleMasterSound = 3,  // MasterVolume 1 / 0
    ToggleFlash = 4,        // IsFlash
};
