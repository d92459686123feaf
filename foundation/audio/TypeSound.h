/*
 * Gives each sound key a fixed number and a text name, which ToString looks up through
 * engine::NameOf.
 */
#pragma once
#include "engine/core/EnumNames.h"

// The short keys screens play sounds by.
enum class TypeSound {
    // Scene data refers to the keys by number, as in the sound manager's "keyData", so changing a
    // value would make stored mappings play another cue.
    SFX_Click = 0,
    SFX_Win = 1,
    SFX_Lose = 2,
    SFX_Switch = 3,
    SFX_Pop = 4,
    SFX_SendMessage = 5,
    SFX_ReceiveMessage = 6,
    SFX_Ring = 7,
};

template <>
struct engine::EnumNames<TypeSound> {
    static constexpr engine::EnumName<TypeSound> entries[] = {
        {TypeSound::SFX_Click, "SFX_Click"}, {TypeSound::SFX_Win, "SFX_Win"},
        {TypeSound::SFX_Lose, "SFX_Lose"}, {TypeSound::SFX_Switch, "SFX_Switch"},
        {TypeSound::SFX_Pop, "SFX_Pop"}, {TypeSound::SFX_SendMessage, "SFX_SendMessage"},
        {TypeSound::SFX_ReceiveMessage, "SFX_ReceiveMessage"}, {TypeSound::SFX_Ring, "SFX_Ring"}};
    static constexpr const char* unknown = "TypeSound?";
};

const char* ToString(TypeSound type);
