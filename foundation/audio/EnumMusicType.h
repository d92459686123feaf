#pragma once

// Keys of the music assets.
enum class EnumMusicType {
    None = 0,
    SFX_BG = 1,
    SFX_Ingame = 2,
};

const char* ToString(EnumMusicType type);
