#pragma once

// Keys of the sound assets; 7 to 10 are not used.
enum class EnumSoundType {
    None = 0,
    SFX_Click = 1,
    SFX_Win = 2,
    SFX_Lose = 3,
    SFX_Done = 4,
    SFX_Pause = 5,
    SFX_Collect_Coin = 6,
    SFX_Fire_Whoosh = 11,
    SFX_Show_Quest = 12,
    SFX_Save_Her = 13,
};

const char* ToString(EnumSoundType type);
