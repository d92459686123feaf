#include "foundation/pools/TransformFactorySO.h"

#include "engine/core/Log.h"
#include "engine/object/Documents.h"

RINGLET_DEFINE_TYPE(TransformFactorySO, "TransformFactorySO") { type.Field("_prefab", &TransformFactorySO::_prefab); }

engine::Transform* TransformFactorySO::Create() {
    engine::GameObject* prefab = _prefab.Get();
    if (!prefab) {
        engine::Log::Error("TransformFactorySO " + name() + " has no template to copy", this);
        return nullptr;
    }
    engine::GameObject* copy = engine::Documents::Instantiate(*prefab);
    return copy ? copy->transform() : nullptr;
}
