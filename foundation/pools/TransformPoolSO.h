/*
 * A component pool of transforms whose members come from a TransformFactorySO.
 */
#pragma once
#include "foundation/pools/ComponentPoolSO.h"
#include "foundation/pools/TransformFactorySO.h"

class TransformPoolSO : public ComponentPoolSO<engine::Transform> {
    RINGLET_TYPE(TransformPoolSO, ComponentPoolSO<engine::Transform>)
public:
    IFactory<engine::Transform>* Factory() const override { return _factory.Get(); }
    /* A factory of another kind casts to null, which also drops the factory held before. */
    void Factory(IFactory<engine::Transform>* factory) override { _factory = dynamic_cast<TransformFactorySO*>(factory); }

private:
    engine::Ref<TransformFactorySO> _factory;
};
