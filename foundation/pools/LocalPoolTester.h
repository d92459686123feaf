#pragma once
#include <memory>

#include "engine/loop/Routine.h"
#include "engine/object/Script.h"
#include "foundation/pools/ParticleFactorySO.h"
#include "foundation/pools/ParticlePoolSO.h"

// Exercises a particle pool made at run time: prewarmed under this object, two effects, then
// its root moved to the scene root and back two seconds apart. Kept across scene loads.
class LocalPoolTester : public engine::Script {
    RINGLET_TYPE(LocalPoolTester, engine::Script)
public:
    static constexpr int kRequestCount = 2;
    ParticlePoolSO* Pool() const { return _pool.Get(); }

protected:
    void OnCreate() override;
    void Start() override;

private:
    engine::Routine Run();

    int _initialPoolSize = 5;
    engine::Ref<ParticlePoolSO> _pool;
    engine::Ref<ParticleFactorySO> _factory;
    // Assets made at run time live outside the asset table; the tester keeps them alive.
    std::shared_ptr<ParticlePoolSO> _ownPool;
    std::shared_ptr<ParticleFactorySO> _ownFactory;
};
