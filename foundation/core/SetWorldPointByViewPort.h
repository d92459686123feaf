#pragma once
#include "engine/core/Vector.h"
#include "engine/object/Script.h"

// Puts its object, at its first start, on the world point that the main camera shows at a
// viewport point (0 to 1 on each axis), in the plane z = 0.
class SetWorldPointByViewPort : public engine::Script {
    RINGLET_TYPE(SetWorldPointByViewPort, engine::Script)

protected:
    void Start() override;

private:
    engine::Vector2 _viewPos;
};
