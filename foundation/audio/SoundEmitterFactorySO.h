#pragma once
#include "foundation/audio/SoundEmitter.h"
#include "foundation/pools/FactorySO.h"

// Makes copies of the emitter template.
class SoundEmitterFactorySO : public FactorySO<SoundEmitter> {
    RINGLET_TYPE(SoundEmitterFactorySO, FactorySO<SoundEmitter>)
public:
    SoundEmitter* Create() override;
    void Prefab(SoundEmitter* prefab) { _prefab = prefab; }

private:
    engine::Ref<SoundEmitter> _prefab;
};
