#pragma once
#include <vector>

#include "engine/core/Vector.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

// The paths of shakes and punches: offsets from the start value, evenly spaced in time,
// beginning and ending at zero, so every shake and punch ends where it started.
class ShakePath {
public:
    // One turn per 1/vibrato seconds (at least two). Random draws come from engine::Random,
    // so seeding it makes the path repeatable.
    //  strength:   largest offset per axis; axes with 0 do not move. Directions turn in the
    //              plane of the first two moving axes; a third moving axis shakes on its own.
    //  randomness: 0..180 degrees of deviation from turning straight back.
    //  fadeOut:    the strength falls off evenly towards the end.
    static std::vector<Vector3> Shake(float duration, Vector3 strength, int vibrato, float randomness,
                                      bool fadeOut, ShakeJitter mode);
    // Out along `punch`, then back and forth around the start, dying away.
    //  elasticity: 0..1, how far each swing goes past the start (0: out and straight back).
    static std::vector<Vector3> Punch(Vector3 punch, float duration, int vibrato, float elasticity);
    // The offset at t in [0, 1], straight lines between the points.
    static Vector3 At(const std::vector<Vector3>& path, float t);

private:
    static int Turns(float duration, int vibrato);
};

}  // namespace engine
