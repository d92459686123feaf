#pragma once
#include "engine/object/LifecycleComponent.h"

namespace engine::ui {

// Lets a canvas take touches. Graphics are hit only when a canvas on their path carries an
// enabled raycaster, so a canvas without one (a fade overlay) lets touches through. Added to an
// object without a canvas, it gives the object one, making it a nested canvas.
class HitTester : public LifecycleComponent {
    RINGLET_TYPE(HitTester, LifecycleComponent)
protected:
    void OnCreate() override;
};

}  // namespace engine::ui
