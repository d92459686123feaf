#include "foundation/audio/EnumSoundType.h"

const char* ToString(EnumSoundType type) {
    switch (type) {
        case EnumSoundType::None: return "None";
        case EnumSoundType::SFX_Click: return "SFX_Click";
        case EnumSoundType::SFX_Win: return "SFX_Win";
        case EnumSoundType::SFX_Lose: return "SFX_Lose";
        case EnumSoundType::SFX_Done: return "SFX_Done";
        case EnumSoundType::SFX_Pause: return "SFX_Pause";
        case EnumSoundType::SFX_Collect_Coin: return "SFX_Collect_Coin";
        case EnumSoundType::SFX_Fire_Whoosh: return "SFX_Fire_Whoosh";
        case EnumSoundType::SFX_Show_Quest: return "SFX_Show_Quest";
        case EnumSoundType::SFX_Save_Her: return "SFX_Save_Her";
    }
    return "EnumSoundType?";
}
