#include "foundation/pools/LocalPoolTester.h"

#include "foundation/pools/ParticleRoutine.h"

RINGLET_DEFINE_TYPE(LocalPoolTester, "LocalPoolTester") {
    type.Field("_initialPoolSize", &LocalPoolTester::_initialPoolSize)
        .Field("_pool", &LocalPoolTester::_pool)
        .Field("_factory", &LocalPoolTester::_factory);
}

void LocalPoolTester::Awake() { engine::Object::DontDestroyOnLoad(gameObject()); }

void LocalPoolTester::Start() { StartCoroutine(Run()); }

engine::Routine LocalPoolTester::Run() {
    _ownFactory = engine::ScriptableObject::CreateInstance<ParticleFactorySO>();
    _ownPool = engine::ScriptableObject::CreateInstance<ParticlePoolSO>();
    _factory = _ownFactory;
    _pool = _ownPool;
    _ownPool->name(gameObject()->name());
    _ownPool->Factory(_ownFactory.get());
    _ownPool->SetParent(transform());
    _ownPool->Prewarm(_initialPoolSize);
    for (engine::ParticleSystem* system : _ownPool->Request(kRequestCount))
        if (system) StartCoroutine(ParticleRoutine(system, _ownPool.get()));
    co_await engine::WaitForSeconds(2);
    _ownPool->SetParent(nullptr);
    co_await engine::WaitForSeconds(2);
    _ownPool->SetParent(transform());
}
