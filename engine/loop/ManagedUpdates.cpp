/*
 * Holds the running managed scripts in one list and calls them from a lazily installed frame hook.
 * Add refuses what is not running or already listed, installs the hook and appends; Remove empties
 * the entry, and Compact erases it once no pass is under way. So positions hold still while a pass
 * walks the list by index.
 */
#include "engine/loop/ManagedUpdates.h"

#include <algorithm>
#include <vector>

#include "engine/core/StaticReset.h"
#include "engine/loop/LazyFrameHook.h"
#include "engine/loop/ManagedScript.h"
#include "engine/object/CallHook.h"

namespace engine {
namespace {

bool Runs(const ManagedScript* c) { return c && c->IsAlive() && c->IsRunning(); }

struct Registry {
    // Removed entries read as none until the pass that holds their place is over.
    std::vector<Ref<ManagedScript>> entries;
    int passes = 0;  // entries keep their places while a pass is under way

    // Besides emptied entries this drops scripts that have stopped running without being removed.
    void Compact() {
        if (passes == 0) std::erase_if(entries, [](const Ref<ManagedScript>& r) { return !Runs(r.Get()); });
    }
    auto Find(const ManagedScript* c) {
        return std::find_if(entries.begin(), entries.end(), [c](const Ref<ManagedScript>& r) { return r.Get() == c; });
    }
};

Registry& R() {
    static Registry r;
    static const bool registered = (StaticReset::Register([] { r.entries.clear(); }), true);
    (void)registered;
    return r;
}

}  // namespace

LazyFrameHook& ManagedUpdates::Hook() {
    static LazyFrameHook hook(FramePhase::Managed, &Pass);
    return hook;
}

void ManagedUpdates::Pass() {
    Registry& r = R();
    ++r.passes;
    const std::size_t n = r.entries.size();
    // Scripts added during the pass lie beyond the first n and wait; the second test ends the loop
    // if a static reset clears the list meanwhile.
    for (std::size_t i = 0; i < n && i < r.entries.size(); ++i) {
        ManagedScript* c = r.entries[i].Get();
        if (!Runs(c) || !c->HasStarted()) continue;
        CallHook(c, "OnManagedUpdate", [c] { c->OnManagedUpdate(); });
    }
    // The count must fall first, or Compact would do nothing.
    --r.passes;
    r.Compact();
}

void ManagedUpdates::Add(ManagedScript* component) {
    if (!Runs(component) || Contains(component)) return;
    Hook().Ensure();
    R().entries.emplace_back(component);
}

void ManagedUpdates::Remove(const ManagedScript* component) {
    auto it = R().Find(component);
    if (it == R().entries.end()) return;
    *it = nullptr;
    R().Compact();
}

bool ManagedUpdates::Contains(const ManagedScript* component) {
    return component && R().Find(component) != R().entries.end();
}

int ManagedUpdates::Count() {
    int n = 0;
    for (auto& r : R().entries)
        if (Runs(r.Get())) ++n;
    return n;
}

}  // namespace engine
