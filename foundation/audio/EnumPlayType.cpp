/*
 * Picks which entry of a list to play, keeping the sequential position in the caller's variable.
 */
#include "foundation/audio/EnumPlayType.h"

#include "engine/core/Random.h"

int ChooseSoundIndex(EnumPlayType playType, int count, int& numSeq) {
    if (count <= 0) return -1;
    switch (playType) {
        case EnumPlayType::Sequentially: {
            // With count 3 and numSeq 3 this returns 0 and leaves 1; a negative position restarts
            // the same way.
            if (numSeq >= count || numSeq < 0) numSeq = 0;
            return numSeq++;
        }
        case EnumPlayType::Random:
            return engine::Random::Range(0, count);
        case EnumPlayType::None:
        case EnumPlayType::Only:
            return 0;
    }
    return 0;
}
