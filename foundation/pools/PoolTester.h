#pragma once
#include "engine/object/Script.h"
#include "foundation/pools/ParticlePoolSO.h"

// Exercises a particle pool placed in a scene: ten effects at start.
class PoolTester : public engine::Script {
    RINGLET_TYPE(PoolTester, engine::Script)
public:
    static constexpr int kRequestCount = 10;

protected:
    void Start() override;

private:
    engine::Ref<ParticlePoolSO> _pool;
};
