/*
 * Marks the eligible mesh drawers under a root and appends a record of the call to one list, which
 * Records reads and Reset empties.
 */
#include "engine/world/StaticBatching.h"

#include <stdexcept>

#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/world/MeshSource.h"

namespace engine {
namespace {

std::vector<StaticBatching::Record>& S() {
    static std::vector<StaticBatching::Record> records;
    // Runs once, on first use of the list; the comma expression exists only to give the static a
    // value.
    static const bool registered = (StaticReset::Register([] { StaticBatching::Reset(); }), true);
    (void)registered;
    return records;
}

}  // namespace

void StaticBatching::Combine(SceneObject* root) {
    if (!root || !root->IsAlive()) throw std::invalid_argument("Static batching needs a root object");
    Record record{root, {}, Time::FrameCount()};
    for (MeshDrawer* d : root->FindAllInChildren<MeshDrawer>()) {
        MeshSource* source = d->Source();
        if (!d->Enabled() || !source || !source->GetMesh()) continue;
        d->MarkStaticallyBatched();
        record.drawers.emplace_back(d);
    }
    // A call that took in no drawer is recorded too, and repeated calls on one root each add a
    // record.
    S().push_back(std::move(record));
}

const std::vector<StaticBatching::Record>& StaticBatching::Records() { return S(); }

void StaticBatching::Reset() { S().clear(); }

}  // namespace engine
