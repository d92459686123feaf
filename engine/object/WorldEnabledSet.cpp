/*
 * Keeps the enabled components in buckets sorted by execution order, and within a bucket in the
 * order they were enabled. An enabled component stores its own bucket and slot, so removal needs
 * no search: it blanks the slot and counts a tombstone. Compact later squeezes the tombstones out
 * and rewrites the slots, but does nothing while a walk holds _iterating above zero.
 */
#include "engine/object/World.h"

#include <algorithm>

namespace engine {

void World::AddToEnabled(LifecycleComponent* b) {
    b->_inEnabledSet = true;
    int priority = b->GetType().ExecutionOrder();
    // Buckets ascend by priority, so this finds either the matching bucket or the place for a new
    // one: priority 5 among 0 and 10 stops at 10 and is inserted before it.
    auto it = std::find_if(_buckets.begin(), _buckets.end(), [&](auto& bk) { return bk.priority >= priority; });
    if (it == _buckets.end() || it->priority != priority) {
        // A new priority: bucket positions shift, so refresh every slot's bucket number.
        it = _buckets.insert(it, Bucket{priority, {}, 0});
        for (int bi = 0; bi < static_cast<int>(_buckets.size()); ++bi)
            for (auto* x : _buckets[bi].items)
                if (x) x->_slotBucket = bi;
    }
    b->_slotBucket = static_cast<int>(it - _buckets.begin());
    b->_slotIndex = static_cast<std::int64_t>(it->items.size());
    b->_order = _nextOrder++;
    it->items.push_back(b);
    // Queued at most once: disabling and enabling again before RunStarts leaves _startPending set,
    // so no second entry is made.
    if (!b->_started && !b->_startPending) {
        b->_startPending = true;
        _pendingStarts.emplace_back(b);
    }
}

void World::RemoveFromEnabled(LifecycleComponent* b) {
    b->_inEnabledSet = false;
    if (b->_slotBucket >= 0 && b->_slotBucket < static_cast<int>(_buckets.size())) {
        auto& bk = _buckets[static_cast<std::size_t>(b->_slotBucket)];
        // The slot must still hold b, so that another component's slot is never blanked.
        if (b->_slotIndex >= 0 && b->_slotIndex < static_cast<std::int64_t>(bk.items.size()) &&
            bk.items[static_cast<std::size_t>(b->_slotIndex)] == b) {
            bk.items[static_cast<std::size_t>(b->_slotIndex)] = nullptr;
            ++bk.tombstones;
        }
    }
    b->_slotBucket = -1;
    b->_slotIndex = -1;
    Compact();
}

void World::Compact() {
    if (_iterating > 0) return;
    for (int bi = 0; bi < static_cast<int>(_buckets.size()); ++bi) {
        auto& bk = _buckets[static_cast<std::size_t>(bi)];
        if (bk.tombstones == 0) continue;
        std::vector<LifecycleComponent*> kept;
        kept.reserve(bk.items.size() - static_cast<std::size_t>(bk.tombstones));
        for (auto* x : bk.items)
            if (x) {
                x->_slotBucket = bi;
                x->_slotIndex = static_cast<std::int64_t>(kept.size());
                kept.push_back(x);
            }
        bk.items.swap(kept);
        bk.tombstones = 0;
    }
}

std::vector<LifecycleComponent*> World::EnabledComponents() const {
    std::vector<LifecycleComponent*> out;
    for (auto& bk : _buckets)
        for (auto* b : bk.items)
            if (b) out.push_back(b);
    return out;
}

int World::EnabledCount() const { return static_cast<int>(EnabledComponents().size()); }

}  // namespace engine
