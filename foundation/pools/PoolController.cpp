/*
 * Prewarms the assigned pool at start, parenting it first so that its root is made under the
 * controller.
 */
#include "foundation/pools/PoolController.h"

RINGLET_DEFINE_TYPE(PoolController, "PoolController") { type.Field("_poolUnit", &PoolController::_poolUnit); }

void PoolController::Start() {
    TransformPoolSO* pool = _poolUnit.Get();
    if (!pool) return;
    pool->SetParent(GetTransform());
    pool->Prewarm(kPrewarmCount);
}
