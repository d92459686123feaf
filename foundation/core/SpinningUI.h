#pragma once
#include "engine/object/AnchoredTransform.h"
#include "engine/object/Ref.h"
#include "engine/object/Script.h"

// Spins its own rectangle about the screen axis, rotateSpeed degrees per second of game time,
// counter-clockwise on screen for a positive speed.
class SpinningUI : public engine::Script {
    RINGLET_TYPE(SpinningUI, engine::Script)
public:
    engine::Ref<engine::AnchoredTransform> rectComponent;
    float rotateSpeed = 200;

protected:
    void Start() override;
    void Update() override;
};
