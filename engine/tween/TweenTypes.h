#pragma once
#include <cstdint>

namespace engine {

// How a tween with several cycles (SetLoops) plays each one after the first.
enum class CycleMode : std::uint8_t {
    Restart,  // every cycle runs from the start value to the end value again
    PingPong,     // cycles alternate: there and back; an even count ends where it started
};

// How a shake picks its directions (see Tween::Shake).
enum class ShakeJitter {
    // Each shake turns from the previous direction by 180 degrees give or take up to
    // `randomness` degrees, at the full strength the fade-out allows.
    Default,
    // The turns as in Default, and each shake's strength is also drawn at random, between
    // (1 - randomness / 180) and 1 of what the fade-out allows: a rougher, less regular shake.
    Full,
};

}  // namespace engine
