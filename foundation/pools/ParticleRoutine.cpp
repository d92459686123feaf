/*
 * Runs one effect from placement to its return to the pool, checking after each wait that it still
 * exists.
 */
#include "foundation/pools/ParticleRoutine.h"

#include "engine/core/Random.h"
#include "engine/object/Transform.h"

engine::Routine ParticleRoutine(engine::ParticleSystem* systemPtr, ParticlePoolSO* poolPtr) {
    // The effect or its pool may go away while the routine waits.
    engine::Ref<engine::ParticleSystem> system = systemPtr;
    engine::Ref<ParticlePoolSO> pool = poolPtr;
    if (!system) co_return;
    system->GetTransform()->SetPosition(engine::Random::InsideUnitSphere() * 5.0f);
    system->Play();
    co_await engine::WaitGameSeconds(system->GetSettings().duration);
    if (!system) co_return;
    system->Stop(true, engine::ParticleStop::EmitNoMore);
    // Live particles outlast the stop, so the return waits for them; a destroyed effect ends the
    // wait too.
    co_await engine::WaitUntil([&system] { return !system || !system->IsAlive(true); });
    if (system && pool) pool->Return(system.Get());
}
