#pragma once
#include <string>

#include "engine/media/Animator.h"
#include "engine/object/Ref.h"
#include "engine/object/Script.h"

// Sets one trigger on its own object's animator at its first start.
class SetAnimatorTriggerOnStart : public engine::Script {
    RINGLET_TYPE(SetAnimatorTriggerOnStart, engine::Script)

protected:
    void OnCreate() override;
    void Start() override;

private:
    std::string _trigger;
    engine::Ref<engine::Animator> _animator;
};
