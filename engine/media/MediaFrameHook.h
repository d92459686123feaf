#pragma once
#include <functional>

#include "engine/loop/FramePhase.h"

namespace engine {

// Per-frame work of the media system, added to its frame phase when first needed. An engine
// reset drops every frame hook and a static reset forgets this one, so the hook is added again
// at the next boot and at the next use.
class MediaFrameHook {
public:
    MediaFrameHook(FramePhase phase, std::function<void()> work);
    MediaFrameHook(const MediaFrameHook&) = delete;
    MediaFrameHook& operator=(const MediaFrameHook&) = delete;

    void Ensure();

private:
    void Install();

    FramePhase _phase;
    std::function<void()> _work;
    int _id = 0;
    bool _installed = false;
};

}  // namespace engine
