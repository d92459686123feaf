#pragma once
#include <cmath>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Vector.h"
#include "engine/object/Ref.h"
#include "engine/tween/AccessorTween.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ShakePath.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPool.h"
#include "engine/tween/TweenHandle.h"

// The tweening library's entry points. Everything runs on the main thread, in the frame
// loop's tween phase (after routines, before late updates); callbacks too.
//
// Defaults of every new tween: playing at once, game time (stops while the time scale is 0;
// UseRealTime(true) for real time), ease kDefaultEase (out-quad), one cycle, auto-kill on, no
// delay, no target. A tween first moves at the next tween update (this frame's tween phase, or
// the next frame's for one made inside a tween callback) and takes its start value from the
// target then; a tween of no length (negative counts as 0) completes there, never inside the
// call that made it.
//
// Targets: a tween bound to an object (SetTarget, the target-taking To, the shortcuts) dies
// silently once the object is destroyed: no setter, no callback. Kill(target) kills the tweens
// bound to it.
//
// Shortcuts for engine types are in TweenShortcuts.h. A component that wants its own shortcut
// (an image colour, a volume) writes it with the target-taking To, e.g.:
//     TweenHandle Fade(CanvasGroup* g, float alpha, float seconds) {
//         return Tween::To(g, [g] { return g->alpha(); }, [g](float a) { g->alpha(a); }, alpha, seconds);
//     }
// The getter and setter may use the target freely: they only run while it lives.
namespace engine::Tween {

namespace detail {

template <class T, class V>
T ToValue(const V& v) {
    if constexpr (std::is_integral_v<T> && std::is_floating_point_v<V>)
        return static_cast<T>(std::llround(v));
    else
        return static_cast<T>(v);
}

}  // namespace detail

// A tween of the value that `getter` answers (float, double, int, int64, Vector2, Vector3
// or Color) to `end` over `duration` seconds, written through `setter` every step.
template <class Getter, class Setter, class V>
TweenHandle To(TweenTarget target, Getter getter, Setter setter, const V& end, float duration) {
    using T = std::decay_t<std::invoke_result_t<Getter&>>;
    static_assert(kTweenable<T>, "tweens animate float, double, int, int64, Vector2, Vector3 or Color");
    static_assert(std::is_invocable_v<Setter&, T>, "the setter takes the getter's value type");
    if (target.dead) return {};  // nothing to animate: a dead target is silent
    auto core = TweenPool::Make<AccessorTween<T, Getter, Setter>>(std::move(getter), std::move(setter),
                                                                   detail::ToValue<T>(end));
    core->SetDuration(duration);
    core->SetTarget(target.ref);
    TweenManager::Get().Add(core);
    return TweenHandle(core);
}

template <class Getter, class Setter, class V>
TweenHandle To(Getter getter, Setter setter, const V& end, float duration) {
    return To(TweenTarget(), std::move(getter), std::move(setter), end, duration);
}

// Calls `fn` after `seconds` (game time, or real time with ignoreTimeScale). Kill it to cancel
// it; SetTarget(owner) cancels it with the owner's destruction.
TweenHandle DelayedCall(float seconds, std::function<void()> fn, bool ignoreTimeScale = false);

// An empty sequence, playing; fill it before the next tween update.
engine::Sequence Sequence();

// Shakes the Vector3 that `getter` answers around where it stood at the start and ends there
// (see ShakePath::Shake for strength, vibrato, randomness, fade-out and the modes). snapping:
// the offsets are whole numbers. Linear unless SetEase says otherwise.
template <class Getter, class Setter>
TweenHandle Shake(TweenTarget target, Getter getter, Setter setter, float duration, Vector3 strength,
              int vibrato = 10, float randomness = 90, bool snapping = false, bool fadeOut = true,
              ShakeJitter mode = ShakeJitter::Default) {
    if (target.dead) return {};
    float d = duration > 0 ? duration : 0;
    auto core = TweenPool::Make<PathTween<Getter, Setter>>(
        std::move(getter), std::move(setter),
        [=] { return ShakePath::Shake(d, strength, vibrato, randomness, fadeOut, mode); }, snapping);
    core->SetDuration(d);
    core->SetTarget(target.ref);
    TweenManager::Get().Add(core);
    return TweenHandle(core);
}

// Punches the Vector3 that `getter` answers out along `punch` and lets it swing back to where
// it stood (see ShakePath::Punch).
template <class Getter, class Setter>
TweenHandle Punch(TweenTarget target, Getter getter, Setter setter, Vector3 punch, float duration,
              int vibrato = 10, float elasticity = 1) {
    if (target.dead) return {};
    float d = duration > 0 ? duration : 0;
    auto core = TweenPool::Make<PathTween<Getter, Setter>>(
        std::move(getter), std::move(setter), [=] { return ShakePath::Punch(punch, d, vibrato, elasticity); }, false);
    core->SetDuration(d);
    core->SetTarget(target.ref);
    TweenManager::Get().Add(core);
    return TweenHandle(core);
}

// Kills the live tweens bound to `target`, and the sequences holding one (a sequence goes as
// a whole); complete: each first jumps to its end and calls back. Answers how many it killed.
int Kill(const Object* target, bool complete = false);
int KillAll(bool complete = false);
// How many live tweens and sequences Kill(target) would reach.
int CountByTarget(const Object* target);
// Live top-level tweens, delayed calls and sequences.
int ActiveCount();

}  // namespace engine::Tween
