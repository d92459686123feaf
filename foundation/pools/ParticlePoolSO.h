/*
 * Ties the component pool to particle systems and holds its factory as a typed reference.
 */
#pragma once
#include "foundation/pools/ComponentPoolSO.h"
#include "foundation/pools/ParticleFactorySO.h"

class ParticlePoolSO : public ComponentPoolSO<engine::ParticleSystem> {
    RINGLET_TYPE(ParticlePoolSO, ComponentPoolSO<engine::ParticleSystem>)
public:
    IFactory<engine::ParticleSystem>* Factory() const override { return _factory.Get(); }
    void Factory(IFactory<engine::ParticleSystem>* factory) override {
        /* A factory of another class casts to null, leaving the pool without one. */
        _factory = dynamic_cast<ParticleFactorySO*>(factory);
    }

private:
    engine::Ref<ParticleFactorySO> _factory;
};
