#pragma once
#include "engine/media/ParticleSystem.h"
#include "foundation/pools/FactorySO.h"

// Makes a new scene object "ParticleSystem" carrying a particle system.
class ParticleFactorySO : public FactorySO<engine::ParticleSystem> {
    RINGLET_TYPE(ParticleFactorySO, FactorySO<engine::ParticleSystem>)
public:
    engine::ParticleSystem* Create() override;
};
