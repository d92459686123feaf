#include "foundation/core/Static.h"

#include "engine/core/StaticReset.h"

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
