/*
 * Computes the eases that Easing does not answer inline. Callers come through EvaluateWithin, so t
 * lies strictly between 0 and 1 and needs no clamping here.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

float Easing::EvaluateCurve(Ease ease, float t) {
    constexpr float halfPi = Math::PI * 0.5f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * halfPi);
        case Ease::OutSine:
            return std::sin(t * halfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(Math::PI * t) - 1);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            // Two parabolas that meet halfway: at t = 0.5 both formulas give 0.5, so there is no
            // jump.
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::InOutCubic: {
            // The halves meet here too: 4 * 0.125 is 0.5, and so is 1 - 4 * 0.125.
            if (t < 0.5f) return 4 * t * t * t;
            float u = 1 - t;
            return 1 - 4 * u * u * u;
        }
        case Ease::Flash:
            // |cos| touches 0 once per flash and is 1 again at t = 1, so the flicker always
            // lands on the end value.
            return t * std::fabs(std::cos(kFlashCount * Math::PI * t));
    }
    // Reached only by a value that names no ease, which then runs linearly.
    return t;
}

}  // namespace engine
