/*
 * Defines the sound keys and the table of names behind ToString. The enum and the table are
 * separate lists, so a key added to one must be added to the other by hand.
 */
#pragma once
#include "engine/core/EnumNames.h"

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

template <>
struct engine::EnumNames<EnumSoundType> {
    // Each enumerator above has one entry here, spelled as in the code; a number in the gap, such
    // as 7, matches none.
    static constexpr engine::EnumName<EnumSoundType> entries[] = {
        {EnumSoundType::None, "None"}, {EnumSoundType::SFX_Click, "SFX_Click"},
        {EnumSoundType::SFX_Win, "SFX_Win"}, {EnumSoundType::SFX_Lose, "SFX_Lose"},
        {EnumSoundType::SFX_Done, "SFX_Done"}, {EnumSoundType::SFX_Pause, "SFX_Pause"},
        {EnumSoundType::SFX_Collect_Coin, "SFX_Collect_Coin"},
        {EnumSoundType::SFX_Fire_Whoosh, "SFX_Fire_Whoosh"},
        {EnumSoundType::SFX_Show_Quest, "SFX_Show_Quest"},
        {EnumSoundType::SFX_Save_Her, "SFX_Save_Her"}};
    static constexpr const char* unknown = "EnumSoundType?";
};

const char* ToString(EnumSoundType type);
