#pragma once
#include "foundation/core/Singleton.h"
#include "foundation/pools/TransformPoolSO.h"

// Keeps a transform pool warm under itself, so that requests during play copy nothing.
class PoolController : public Singleton<PoolController> {
    RINGLET_TYPE(PoolController, Singleton<PoolController>)
public:
    static constexpr int kPrewarmCount = 100;
    TransformPoolSO* PoolUnit() const { return _poolUnit.Get(); }

protected:
    void Start() override;

private:
    engine::Ref<TransformPoolSO> _poolUnit;
};
