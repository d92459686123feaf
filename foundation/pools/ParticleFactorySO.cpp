/*
 * Makes one scene object per call and hands back the particle system added to it.
 */
#include "foundation/pools/ParticleFactorySO.h"

#include "engine/object/SceneObject.h"

RINGLET_DEFINE_TYPE(ParticleFactorySO, "ParticleFactorySO") {}

engine::ParticleSystem* ParticleFactorySO::Create() {
    auto go = engine::SceneObject::Create("ParticleSystem");
    return go->AddComponent<engine::ParticleSystem>();
}
