/*
 * Start launches a routine that waits out the delay in real time and then combines the meshes
 * under the owner once.
 */
#include "foundation/core/StaticBatchingInStart.h"

#include "engine/world/StaticBatching.h"

RINGLET_DEFINE_TYPE(StaticBatchingInStart, "StaticBatchingInStart") {
    type.Field("_delayStart", &StaticBatchingInStart::_delayStart);
}

void StaticBatchingInStart::Start() { StartRoutine(BatchLater()); }

engine::Routine StaticBatchingInStart::BatchLater() {
    co_await engine::WaitRealSeconds(_delayStart);
    engine::StaticBatching::Combine(Owner());
}
