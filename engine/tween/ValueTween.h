#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// The value types a tween can animate.
template <class T>
inline constexpr bool kTweenable = std::is_same_v<T, float> || std::is_same_v<T, double> ||
                                   std::is_same_v<T, int> || std::is_same_v<T, std::int64_t> ||
                                   std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
                                   std::is_same_v<T, Color>;

// Unclamped, so eases are free to overshoot; whole numbers round to the nearest.
inline float TweenLerp(float a, float b, float t) { return a + (b - a) * t; }
inline double TweenLerp(double a, double b, float t) { return a + (b - a) * t; }
template <class I>
    requires std::is_integral_v<I>
inline I TweenLerp(I a, I b, float t) {
    double v = static_cast<double>(a) + (static_cast<double>(b) - static_cast<double>(a)) * t;
    v = std::round(v);
    if (v <= static_cast<double>(std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
    if (v >= static_cast<double>(std::numeric_limits<I>::max())) return std::numeric_limits<I>::max();
    return static_cast<I>(v);
}
inline Vector2 TweenLerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
inline Vector3 TweenLerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
inline Color TweenLerp(Color a, Color b, float t) { return a + (b - a) * t; }

// A tween of one value from a start to an end. The start is read from the target when the
// tween first starts (after its delay), so it runs "from where it stands" then, unless a
// start was given with ChangeStart.
template <class T>
class ValueTween : public TweenCore {
    static_assert(kTweenable<T>, "tweens animate float, double, int, int64, Vector2, Vector3 or Color");

public:
    explicit ValueTween(T end) : _end(end) {}

    const std::type_info& ValueType() const override { return typeid(T); }
    T Start() const { return _start; }
    T End() const { return _end; }
    T ValueAt(double position) const { return TweenLerp(_start, _end, ProgressAt(position)); }

    // New start (and end) values rewind the tween to its beginning; it plays on if it was
    // playing. A tween kept after it completed (auto-kill off) runs again this way.
    void ChangeStart(T start) {
        _start = start;
        this->MarkStartGiven();
        Rewind();
    }
    void ChangeEnd(T end, bool snapStart) {
        _end = end;
        if (snapStart && !TargetGone() && Guarded([&] { _start = Current(); }))
            this->MarkStartGiven();
        Rewind();
    }
    void ChangeValues(T start, T end) {
        _end = end;
        ChangeStart(start);
    }

protected:
    // The target's value now.
    virtual T Current() = 0;
    void Begin() override {
        if (!this->StartGiven()) _start = Current();
    }

    T _start{};
    T _end{};
};

}  // namespace engine
