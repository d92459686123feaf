#pragma once
#include "engine/media/AnimState.h"
#include "engine/object/DataAsset.h"

namespace engine {

class Animator;

// Code attached to an animator's state machine, told when states and sub-state machines are
// entered and left.
class AnimStateHook : public DataAsset {
    RINGLET_TYPE(AnimStateHook, DataAsset)
public:
    virtual void OnStateEnter(Animator*, const AnimState&, int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator*, const AnimState&, int /*layerIndex*/) {}
    virtual void OnStateExit(Animator*, const AnimState&, int /*layerIndex*/) {}
    virtual void OnStateMachineEnter(Animator*, int /*stateMachinePathHash*/) {}
    virtual void OnStateMachineExit(Animator*, int /*stateMachinePathHash*/) {}
};

}  // namespace engine
