#pragma once
#include "engine/object/Behaviour.h"

namespace engine::ui {

// Lets a canvas take touches. Graphics are hit only when a canvas on their path carries an
// enabled raycaster, so a canvas without one (a fade overlay) lets touches through. Added to an
// object without a canvas, it gives the object one, making it a nested canvas.
class GraphicRaycaster : public Behaviour {
    RINGLET_TYPE(GraphicRaycaster, Behaviour)
protected:
    void Awake() override;
};

}  // namespace engine::ui
