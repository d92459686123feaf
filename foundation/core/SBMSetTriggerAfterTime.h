#pragma once
#include <string>

#include "engine/core/Vector.h"
#include "engine/media/AnimStateHook.h"
#include "engine/tween/TweenHandle.h"

// On entering its state machine, sets a trigger after a random delay of game time between two
// bounds; leaving the machine first drops the timer, so no trigger comes.
class SBMSetTriggerAfterTime : public engine::AnimStateHook {
    RINGLET_TYPE(SBMSetTriggerAfterTime, engine::AnimStateHook)
public:
    void OnStateMachineEnter(engine::Animator* animator, int stateMachinePathHash) override;
    void OnStateMachineExit(engine::Animator* animator, int stateMachinePathHash) override;

protected:
    std::string _paramaterName;
    // x: the shortest delay, y: the longest.
    engine::Vector2 _time;

private:
    engine::TweenHandle _tween;
};
