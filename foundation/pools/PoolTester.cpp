/*
 * On start, requests ten particle systems and runs a ParticleRoutine for each one received;
 * without a pool it does nothing.
 */
#include "foundation/pools/PoolTester.h"

#include "foundation/pools/ParticleRoutine.h"

RINGLET_DEFINE_TYPE(PoolTester, "PoolTester") { type.Field("_pool", &PoolTester::_pool); }

void PoolTester::Start() {
    ParticlePoolSO* pool = _pool.Get();
    if (!pool) return;
    for (engine::ParticleSystem* system : pool->Request(kRequestCount))
        if (system) StartRoutine(ParticleRoutine(system, pool));
}
