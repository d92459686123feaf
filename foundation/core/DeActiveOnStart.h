#pragma once
#include "engine/object/Script.h"

// Deactivates its own object at its first start.
class DeActiveOnStart : public engine::Script {
    RINGLET_TYPE(DeActiveOnStart, engine::Script)

protected:
    void Start() override;
};
