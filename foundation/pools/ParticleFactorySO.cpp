#include "foundation/pools/ParticleFactorySO.h"

#include "engine/object/GameObject.h"

RINGLET_DEFINE_TYPE(ParticleFactorySO, "ParticleFactorySO") {}

engine::ParticleSystem* ParticleFactorySO::Create() {
    auto go = engine::GameObject::Create("ParticleSystem");
    return go->AddComponent<engine::ParticleSystem>();
}
