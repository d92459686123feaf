#pragma once
#include "engine/loop/Routine.h"
#include "engine/media/ParticleSystem.h"
#include "foundation/pools/ParticlePoolSO.h"

// One pooled effect's life: placed at random within 5 units of the origin, played for its main
// duration, left to burn out, then returned to `pool`. Start it on the component that owns it.
engine::Routine ParticleRoutine(engine::ParticleSystem* system, ParticlePoolSO* pool);
