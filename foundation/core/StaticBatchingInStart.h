#pragma once
#include "engine/loop/Routine.h"
#include "engine/object/Script.h"

// A while of real time after its first start, batches the meshes under its object for good.
class StaticBatchingInStart : public engine::Script {
    RINGLET_TYPE(StaticBatchingInStart, engine::Script)

protected:
    void Start() override;

private:
    engine::Routine BatchLater();

    float _delayStart = 0;
};
