#pragma once

// How a clip group picks the clip of each play.
enum class SequenceMode {
    Random = 0,                   // any clip, independently each time
    RandomNoImmediateRepeat = 1,  // any clip but the one handed out last
    Sequential = 2,               // in order, wrapping to the first
};
