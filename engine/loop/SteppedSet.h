#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/StaticReset.h"
#include "engine/loop/FramePhase.h"
#include "engine/loop/LazyFrameHook.h"
#include "engine/object/Ref.h"

namespace engine {

// The objects of one type that run on by themselves at a frame phase (a clip that plays, a camera
// that is open): each is stepped once a frame from the frame it is added until it no longer needs
// it or is destroyed. A frame steps the members as they were when the phase began, so one that an
// earlier member's step destroyed is skipped and one added meanwhile waits for the next frame;
// after the walk, the destroyed ones and those that need no more steps leave the set. The phase's
// hook is added with the first member (see LazyFrameHook); a static reset empties the set.
// A set is a static member defined at namespace scope, so it is made while the program starts
// and lives as long as the process (its hook keeps a pointer to it).
template <class T>
class SteppedSet {
public:
    using Step = void (*)(T&);
    using Needed = bool (*)(const T&);

    SteppedSet(FramePhase phase, Step step, Needed needed)
        : _step(step), _needed(needed), _hook(phase, [this] { StepAll(); }) {
        StaticReset::Register([this] { _members.clear(); });
    }
    SteppedSet(const SteppedSet&) = delete;
    SteppedSet& operator=(const SteppedSet&) = delete;

    // Adding a member twice keeps it once.
    void Add(T* member) {
        _hook.Ensure();
        if (std::find(_members.begin(), _members.end(), member) == _members.end()) _members.push_back(member);
    }
    // Destroyed members read as none until the next walk drops them.
    const std::vector<Ref<T>>& Members() const { return _members; }

private:
    void StepAll() {
        auto walk = _members;
        for (auto& ref : walk)
            if (T* member = ref.Get()) _step(*member);
        std::erase_if(_members, [this](const Ref<T>& r) { return !r || !_needed(*r); });
    }

    Step _step;
    Needed _needed;
    std::vector<Ref<T>> _members;
    LazyFrameHook _hook;
};

}  // namespace engine
