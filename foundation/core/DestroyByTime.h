#pragma once
#include "engine/object/Script.h"

// Destroys its own object a while after its first start.
class DestroyByTime : public engine::Script {
    RINGLET_TYPE(DestroyByTime, engine::Script)

protected:
    void Start() override;

private:
    float _timeDelay = 0;
};
