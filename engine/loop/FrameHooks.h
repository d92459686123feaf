#pragma once
#include <functional>

#include "engine/loop/FramePhase.h"

namespace engine {

// Work that an engine system runs in one phase of every frame, in the order it was added.
class FrameHooks {
public:
    static int Add(FramePhase phase, std::function<void()> work);
    static void Remove(int id);
    // Whether a hook is still registered (hooks are dropped by Reset; ids are never reused).
    static bool Contains(int id);
    static void Run(FramePhase phase);
    static void Reset();
};

}  // namespace engine
