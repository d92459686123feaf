#pragma once
#include <functional>

#include "engine/loop/FramePhase.h"

namespace engine {

// Per-frame work of an engine system, added to its frame phase when first needed. An engine
// reset drops every frame hook and a static reset forgets this one, so the hook is added again
// at the next boot and at the next use.
class LazyFrameHook {
public:
    LazyFrameHook(FramePhase phase, std::function<void()> work);
    LazyFrameHook(const LazyFrameHook&) = delete;
    LazyFrameHook& operator=(const LazyFrameHook&) = delete;

    void Ensure();

private:
    void Install();

    FramePhase _phase;
    std::function<void()> _work;
    int _id = 0;
    bool _installed = false;
};

}  // namespace engine
