/*
 * Keeps one process-wide value in Slot(), which the static members read, replace or set back to
 * defaults.
 */
#include "engine/net/PeerConditions.h"

#include "engine/core/StaticReset.h"

namespace engine {

namespace {

PeerConditions& Slot() {
    static PeerConditions conditions;
    // Runs on the first call only, so Reset is registered once.
    static const bool registered = (StaticReset::Register(&PeerConditions::Reset), true);
    (void)registered;
    return conditions;
}

}  // namespace

PeerConditions PeerConditions::Current() { return Slot(); }
void PeerConditions::Set(PeerConditions conditions) { Slot() = conditions; }
void PeerConditions::Reset() { Slot() = {}; }

}  // namespace engine
