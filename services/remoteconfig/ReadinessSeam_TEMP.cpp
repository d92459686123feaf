/*
 * Defines the readiness event and has the static reset drop the handlers subscribed to it.
 */
#include "engine/core/StaticReset.h"
#include "services/analytics/FirebaseInitialize.h"

engine::Event<void()> FirebaseInitialize::OnInitDone;

namespace {
[[maybe_unused]] const bool kReadinessReset =
    (engine::StaticReset::Register([] { FirebaseInitialize::OnInitDone.Clear(); }), true);
}  // namespace
