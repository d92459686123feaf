#include "foundation/audio/EnumMusicType.h"

const char* ToString(EnumMusicType type) {
    switch (type) {
        case EnumMusicType::None: return "None";
        case EnumMusicType::SFX_BG: return "SFX_BG";
        case EnumMusicType::SFX_Ingame: return "SFX_Ingame";
    }
    return "EnumMusicType?";
}
