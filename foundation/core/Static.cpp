/*
 * Holds the start-up flags and registers Reset during static initialisation, so the engine's
 * static reset can put them back to false.
 */
#include "foundation/core/Static.h"

#include "engine/core/StaticReset.h"

bool Static::IsColdStartup = false;
bool Static::IsUseNewLoading = false;
bool Static::IsInGame = false;

void Static::Reset() {
    IsColdStartup = false;
    IsUseNewLoading = false;
    IsInGame = false;
}

namespace {
[[maybe_unused]] const bool kRegistered = [] {
    engine::StaticReset::Register(&Static::Reset);
    return true;
}();
}  // namespace
