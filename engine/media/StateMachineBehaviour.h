#pragma once
#include "engine/media/AnimatorStateInfo.h"
#include "engine/object/ScriptableObject.h"

namespace engine {

class Animator;

// Code attached to an animator's state machine, told when states and sub-state machines are
// entered and left.
class StateMachineBehaviour : public ScriptableObject {
    RINGLET_TYPE(StateMachineBehaviour, ScriptableObject)
public:
    virtual void OnStateEnter(Animator*, const AnimatorStateInfo&, int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator*, const AnimatorStateInfo&, int /*layerIndex*/) {}
    virtual void OnStateExit(Animator*, const AnimatorStateInfo&, int /*layerIndex*/) {}
    virtual void OnStateMachineEnter(Animator*, int /*stateMachinePathHash*/) {}
    virtual void OnStateMachineExit(Animator*, int /*stateMachinePathHash*/) {}
};

}  // namespace engine
