#pragma once

// Which entry a sound asset plays.
enum class EnumPlayType {
    None = 0,          // the first; the current index is left as it was
    Only = 1,          // the first
    Random = 2,        // a uniform random one
    Sequentially = 3,  // the next in list order, wrapping to the first
};

// The entry to play out of `count` (-1 for none), advancing `numSeq` for Sequentially.
int ChooseSoundIndex(EnumPlayType playType, int count, int& numSeq);
