/*
 * Copies the template object on each Create and answers the copy's transform. A missing or
 * destroyed template is logged as an error and yields none, as does a failed copy.
 */
#include "foundation/pools/TransformFactorySO.h"

#include "engine/core/Log.h"
#include "engine/object/Documents.h"

RINGLET_DEFINE_TYPE(TransformFactorySO, "TransformFactorySO") { type.Field("_template", &TransformFactorySO::_template); }

engine::Transform* TransformFactorySO::Create() {
    engine::SceneObject* templateObject = _template.Get();
    if (!templateObject) {
        engine::Log::Error("TransformFactorySO " + GetName() + " has no template to copy", this);
        return nullptr;
    }
    engine::SceneObject* copy = engine::Documents::Instantiate(*templateObject);
    return copy ? copy->GetTransform() : nullptr;
}
