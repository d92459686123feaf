/*
 * Makes the cores behind delayed calls and sequences, gives them to the TweenManager and returns
 * handles on them. Kills and counts go straight to the manager.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/CallTween.h"
#include "engine/tween/SequenceCore.h"

namespace engine::Tween {

TweenHandle DelayedCall(float seconds, std::function<void()> fn, bool ignoreTimeScale) {
    auto core = TweenPool::Make<CallTween>();
    core->SetDuration(seconds);
    core->SetRealTime(ignoreTimeScale);
    // The function runs as the completion of a tween that lasts `seconds`.
    core->OnComplete(std::move(fn));
    TweenManager::Get().Add(core);
    return TweenHandle(core);
}

// Within this namespace Sequence names the function, so the class needs its engine:: prefix.
engine::Sequence Sequence() {
    auto core = TweenPool::Make<SequenceCore>();
    TweenManager::Get().Add(core);
    return engine::Sequence(core);
}

int Kill(const Object* target, bool complete) { return TweenManager::Get().Kill(target, complete); }
int KillAll(bool complete) { return TweenManager::Get().KillAll(complete); }
int CountByTarget(const Object* target) { return TweenManager::Get().CountByTarget(target); }
int ActiveCount() { return TweenManager::Get().ActiveCount(); }

}  // namespace engine::Tween
