#pragma once
#include <string>

#include "engine/media/AnimStateHook.h"

// On entering its state machine, sets an integer parameter of the animator to a random whole
// number between two bounds, both included, so the machine can branch at random.
class SBMRandomInt : public engine::AnimStateHook {
    RINGLET_TYPE(SBMRandomInt, engine::AnimStateHook)
public:
    void OnStateMachineEnter(engine::Animator* animator, int stateMachinePathHash) override;

    std::string parameterName = "RandomInt";
    int minValue = 0;
    int maxValue = 1;
};
