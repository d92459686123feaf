/*
 * Lets a pool obtain emitters through the general factory interface, from a serialized template
 * reference that Template can replace.
 */
#pragma once
#include "foundation/audio/SoundEmitter.h"
#include "foundation/pools/FactorySO.h"

// Makes copies of the emitter template.
class SoundEmitterFactorySO : public FactorySO<SoundEmitter> {
    RINGLET_TYPE(SoundEmitterFactorySO, FactorySO<SoundEmitter>)
public:
    SoundEmitter* Create() override;
    void Template(SoundEmitter* templateObject) { _template = templateObject; }

private:
    engine::Ref<SoundEmitter> _template;
};
