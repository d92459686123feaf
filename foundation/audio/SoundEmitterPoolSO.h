/*
 * Supplies the component pool with the factory for its emitters, kept as a serialized reference.
 */
#pragma once
#include "foundation/audio/SoundEmitter.h"
#include "foundation/audio/SoundEmitterFactorySO.h"
#include "foundation/pools/ComponentPoolSO.h"

class SoundEmitterPoolSO : public ComponentPoolSO<SoundEmitter> {
    RINGLET_TYPE(SoundEmitterPoolSO, ComponentPoolSO<SoundEmitter>)
public:
    IFactory<SoundEmitter>* Factory() const override { return _factory.Get(); }
    /* The cast accepts a SoundEmitterFactorySO; null or another kind of factory leaves the
       reference empty. */
    void Factory(IFactory<SoundEmitter>* factory) override { _factory = dynamic_cast<SoundEmitterFactorySO*>(factory); }

private:
    engine::Ref<SoundEmitterFactorySO> _factory;
};
