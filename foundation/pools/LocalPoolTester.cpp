/*
 * Builds a particle factory and pool in code, prewarms the pool, plays two effects and meanwhile
 * moves the pool's root out and back. The effects run as separate routines, so they overlap the
 * moves.
 */
#include "foundation/pools/LocalPoolTester.h"

#include "foundation/pools/ParticleRoutine.h"

RINGLET_DEFINE_TYPE(LocalPoolTester, "LocalPoolTester") {
    type.Field("_initialPoolSize", &LocalPoolTester::_initialPoolSize)
        .Field("_pool", &LocalPoolTester::_pool)
        .Field("_factory", &LocalPoolTester::_factory);
}

void LocalPoolTester::OnCreate() { engine::Object::KeepAcrossScenes(Owner()); }

void LocalPoolTester::Start() { StartRoutine(Run()); }

engine::Routine LocalPoolTester::Run() {
    _ownFactory = engine::DataAsset::Make<ParticleFactorySO>();
    _ownPool = engine::DataAsset::Make<ParticlePoolSO>();
    _factory = _ownFactory;
    _pool = _ownPool;
    // Named before SetParent(), because that call makes the root object, which takes the pool's
    // name at that moment.
    _ownPool->SetName(Owner()->GetName());
    // Prewarming needs the factory, so it is set first.
    _ownPool->Factory(_ownFactory.get());
    _ownPool->SetParent(GetTransform());
    _ownPool->Prewarm(_initialPoolSize);
    for (engine::ParticleSystem* system : _ownPool->Request(kRequestCount))
        if (system) StartRoutine(ParticleRoutine(system, _ownPool.get()));
    co_await engine::WaitGameSeconds(2);
    _ownPool->SetParent(nullptr);
    co_await engine::WaitGameSeconds(2);
    _ownPool->SetParent(GetTransform());
}
