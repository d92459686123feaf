/*
 * Runs the source's life cycle: each enabling replaces what was held, and disabling cancels first,
 * since the pointer needed for that call is then dropped.
 */
#include "foundation/core/GlobalTaskController.h"

RINGLET_DEFINE_TYPE(GlobalTaskController, "GlobalTaskController") {}

void GlobalTaskController::OnEnable() {
    Super::OnEnable();
    _cts = std::make_shared<engine::CancellationSource>();
}

void GlobalTaskController::OnDisable() {
    Super::OnDisable();
    if (_cts) _cts->Cancel();
    _cts = nullptr;
}
