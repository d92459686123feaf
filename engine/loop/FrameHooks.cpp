/*
 * Keeps one process-wide list of hooks and, for a given phase, calls the matching ones in list
 * order through World::Guard. Removal only marks an entry, so a hook may remove itself or others
 * during a run; marked entries are erased when a run ends.
 */
#include "engine/loop/FrameHooks.h"

#include <map>
#include <vector>

#include "engine/object/World.h"

namespace engine {
namespace {
struct Hook {
    int id;
    FramePhase phase;
    std::function<void()> work;
    bool removed = false;
};
struct Hooks {
    std::vector<Hook> list;
    int nextId = 1;
};
Hooks& H() {
    static Hooks h;
    return h;
}
}  // namespace

int FrameHooks::Add(FramePhase phase, std::function<void()> work) {
    int id = H().nextId++;
    H().list.push_back({id, phase, std::move(work)});
    return id;
}

void FrameHooks::Remove(int id) {
    for (auto& h : H().list)
        if (h.id == id) h.removed = true;
}

bool FrameHooks::Contains(int id) {
    for (auto& h : H().list)
        if (h.id == id && !h.removed) return true;
    return false;
}

void FrameHooks::Run(FramePhase phase) {
    auto& list = H().list;
    std::size_t n = list.size();
    // The count taken beforehand leaves hooks added meanwhile for a later run; the size check
    // covers a Reset from inside a hook.
    for (std::size_t i = 0; i < n && i < list.size(); ++i) {
        if (list[i].removed || list[i].phase != phase) continue;
        auto work = list[i].work;  // the list may grow while it runs
        World::Guard(nullptr, "frame hook", work);
    }
    std::erase_if(list, [](const Hook& h) { return h.removed; });
}

void FrameHooks::Reset() { H().list.clear(); }

}  // namespace engine
