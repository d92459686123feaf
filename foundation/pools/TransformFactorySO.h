#pragma once
#include "engine/object/SceneObject.h"
#include "foundation/pools/FactorySO.h"

// Makes copies of an object template and answers their transforms.
class TransformFactorySO : public FactorySO<engine::Transform> {
    RINGLET_TYPE(TransformFactorySO, FactorySO<engine::Transform>)
public:
    engine::Transform* Create() override;
    engine::SceneObject* Template() const { return _template.Get(); }
    void Template(engine::SceneObject* templateObject) { _template = templateObject; }

private:
    engine::Ref<engine::SceneObject> _template;
};
