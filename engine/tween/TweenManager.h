#pragma once
#include <memory>
#include <vector>

#include "engine/loop/LazyFrameHook.h"

namespace engine {

class Object;
class TweenCore;

// Runs every top-level tween, delayed call and sequence once per frame, in the frame loop's
// tween phase, on the frame's game delta (Time::gameDelta) or, for real-time tweens, its
// unscaled delta. It hooks itself into the loop when the first tween is made, and again at each
// boot after an engine reset. Tweens made during an update first move in the next one, so a tween of no
// length completes in the next update, never inside the call that made it.
class TweenManager {
public:
    static TweenManager& Get();

    void Add(std::shared_ptr<TweenCore> tween);
    // One tween update; the frame loop passes the frame's deltas (benchmarks call it directly).
    void Update(float scaledDt, float unscaledDt);

    // Kills the live tweens bound to `target` (and the sequences holding one); answers how many.
    int Kill(const Object* target, bool complete);
    int KillAll(bool complete);
    // How many live tweens Kill(target) would reach.
    int CountByTarget(const Object* target) const;
    int ActiveCount() const;

    // Kills every tween silently (registered as a static reset, which also unhooks the manager
    // from the frame loop until the next tween).
    static void Reset();

private:
    TweenManager();
    template <class F>
    int KillWhere(F&& match, bool complete);

    // The owners, and beside them in the same order the plain pointers that an update walks:
    // half the bytes per tween, and no reference counts touched while nothing is dropped.
    std::vector<std::shared_ptr<TweenCore>> _tweens;
    std::vector<TweenCore*> _walk;
    LazyFrameHook _hook;
    bool _updating = false;
};

}  // namespace engine
