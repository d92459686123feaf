#include "foundation/audio/TypeSound.h"

const char* ToString(TypeSound type) {
    switch (type) {
        case TypeSound::SFX_Click: return "SFX_Click";
        case TypeSound::SFX_Win: return "SFX_Win";
        case TypeSound::SFX_Lose: return "SFX_Lose";
        case TypeSound::SFX_Switch: return "SFX_Switch";
        case TypeSound::SFX_Pop: return "SFX_Pop";
        case TypeSound::SFX_SendMessage: return "SFX_SendMessage";
        case TypeSound::SFX_ReceiveMessage: return "SFX_ReceiveMessage";
        case TypeSound::SFX_Ring: return "SFX_Ring";
    }
    return "TypeSound?";
}
