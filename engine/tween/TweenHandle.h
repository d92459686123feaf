#pragma once
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "engine/tween/TweenOptions.h"
#include "engine/tween/ValueTween.h"

namespace engine {

// A handle on one tween or delayed call (see TweenOptions for what every handle does), made
// by Tween::To, Tween::DelayedCall, the shakes and punches and the shortcuts.
class TweenHandle : public TweenOptions<TweenHandle> {
public:
    using TweenOptions::TweenOptions;

    // New values for a value tween. Each rewinds the tween to its beginning, delay included
    // (a tween that had started shows its start at once); it plays on if it was playing, so a
    // complete tween kept with KeepWhenComplete() runs again. A `newDuration` of 0 or more
    // replaces the duration. Numbers convert to the tween's number type, Vector2 and Vector3
    // into each other; any other mismatch (or a shake, punch or delayed call) is refused with
    // an error logged.
    template <class V>
    TweenHandle& RetargetFrom(const V& start, float newDuration = -1) {
        Change(newDuration, [&](auto& tween, auto convert) { tween.ChangeStart(convert(start)); }, start);
        return *this;
    }
    // snapStartValue: the tween also starts again from the target's current value.
    template <class V>
    TweenHandle& RetargetTo(const V& end, float newDuration = -1, bool snapStartValue = false) {
        Change(newDuration, [&](auto& tween, auto convert) { tween.ChangeEnd(convert(end), snapStartValue); }, end);
        return *this;
    }
    template <class V>
    TweenHandle& ChangeValues(const V& start, const V& end, float newDuration = -1) {
        Change(newDuration, [&](auto& tween, auto convert) { tween.ChangeValues(convert(start), convert(end)); }, start);
        return *this;
    }

    // The start and end a value tween runs between (its start as taken at its first start).
    template <class T>
    T StartValue() const {
        auto c = Live();
        return c && c->ValueType() == typeid(T) ? static_cast<ValueTween<T>&>(*c).Start() : T{};
    }
    template <class T>
    T EndValue() const {
        auto c = Live();
        return c && c->ValueType() == typeid(T) ? static_cast<ValueTween<T>&>(*c).End() : T{};
    }

private:
    template <class T, class V>
    static T Convert(const V& v) {
        if constexpr (std::is_integral_v<T> && std::is_floating_point_v<V>)
            return static_cast<T>(std::llround(v));
        else
            return static_cast<T>(v);
    }

    // Finds the tween's value type and hands `apply` the tween and a converter to it.
    template <class F, class V>
    void Change(float newDuration, F&& apply, const V&) {
        auto c = Live();
        if (!c) return;
        bool done = false;
        auto as = [&](auto typeTag) {
            using T = decltype(typeTag);
            if (done || c->ValueType() != typeid(T)) return;
            if constexpr (std::is_convertible_v<const V&, T>) {
                done = true;
                if (newDuration >= 0) {
                    if (c->IsNested())
                        Log::Warning("This tween is part of a sequence: control the sequence instead");
                    else
                        c->SetDuration(newDuration);
                }
                apply(static_cast<ValueTween<T>&>(*c), [](const V& v) { return Convert<T>(v); });
            }
        };
        as(float{});
        as(double{});
        as(int{});
        as(std::int64_t{});
        as(Vector2{});
        as(Vector3{});
        as(Color{});
        if (!done) Log::Error("The tween does not hold a value of that type; its values are unchanged");
    }
};

}  // namespace engine
