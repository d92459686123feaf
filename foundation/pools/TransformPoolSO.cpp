/*
 * Registers TransformPoolSO and its serialized _factory field.
 */
#include "foundation/pools/TransformPoolSO.h"

RINGLET_DEFINE_TYPE(TransformPoolSO, "TransformPoolSO") { type.Field("_factory", &TransformPoolSO::_factory); }
