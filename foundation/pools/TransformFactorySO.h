#pragma once
#include "engine/object/GameObject.h"
#include "foundation/pools/FactorySO.h"

// Makes copies of an object template and answers their transforms.
class TransformFactorySO : public FactorySO<engine::Transform> {
    RINGLET_TYPE(TransformFactorySO, FactorySO<engine::Transform>)
public:
    engine::Transform* Create() override;
    engine::GameObject* Prefab() const { return _prefab.Get(); }
    void Prefab(engine::GameObject* prefab) { _prefab = prefab; }

private:
    engine::Ref<engine::GameObject> _prefab;
};
