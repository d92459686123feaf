#pragma once
#include "engine/loop/MonoBehaviour.h"
#include "foundation/pools/ParticlePoolSO.h"

// Exercises a particle pool placed in a scene: ten effects at start.
class PoolTester : public engine::MonoBehaviour {
    RINGLET_TYPE(PoolTester, engine::MonoBehaviour)
public:
    static constexpr int kRequestCount = 10;

protected:
    void Start() override;

private:
    engine::Ref<ParticlePoolSO> _pool;
};
