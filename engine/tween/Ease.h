#pragma once
#include <cstdint>

namespace engine {

// The shape of a tween's progress over one cycle: Evaluate(ease, t) maps the linear time
// fraction t in [0, 1] to the fraction of the way from the start value to the end value.
// Every ease answers 0 at t = 0 and 1 at t = 1.
enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,  // the library's default (kDefaultEase)
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    // Flickers: the value drops back to the start three times on its way, each time rising
    // again to where a linear tween would stand, and ends on the end value. Meant for blinking
    // fills and progress bars.
    Flash,
};

// The ease a tween gets unless it is told otherwise: out-quad, a quick start that settles
// softly. Sequences, shakes and punches are the exception: they run linearly, because their
// parts and their shake paths already carry their own shape.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

class Easing {
public:
    static constexpr int kFlashCount = 3;

    // t outside [0, 1] is clamped first. Inline: every tween calls it every frame.
    static float Evaluate(Ease ease, float t) {
        if (!(t > 0)) return 0;  // also NaN
        if (t >= 1) return 1;
        return EvaluateWithin(ease, t);
    }
    // For t already known to lie in [0, 1).
    static float EvaluateWithin(Ease ease, float t) {
        // The default (kDefaultEase) first: most tweens keep it.
        if (ease == Ease::OutQuad) [[likely]]
            return t * (2 - t);
        switch (ease) {
            case Ease::Linear:
                return t;
            case Ease::InQuad:
                return t * t;
            default:
                return EvaluateCurve(ease, t);
        }
    }

private:
    static float EvaluateCurve(Ease ease, float t);
};

}  // namespace engine
