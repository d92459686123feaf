/*
 * Defines the music keys and the table of names behind ToString. The two lists are kept by hand,
 * so a new key needs a table entry too.
 */
#pragma once
#include "engine/core/EnumNames.h"

// Keys of the music assets.
enum class EnumMusicType {
    None = 0,
    SFX_BG = 1,
    SFX_Ingame = 2,
};

template <>
struct engine::EnumNames<EnumMusicType> {
    static constexpr engine::EnumName<EnumMusicType> entries[] = {
        {EnumMusicType::None, "None"}, {EnumMusicType::SFX_BG, "SFX_BG"},
        {EnumMusicType::SFX_Ingame, "SFX_Ingame"}};
    static constexpr const char* unknown = "EnumMusicType?";
};

const char* ToString(EnumMusicType type);
