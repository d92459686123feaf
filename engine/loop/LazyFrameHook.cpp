#include "engine/loop/LazyFrameHook.h"

#include "engine/core/StaticReset.h"
#include "engine/loop/Engine.h"
#include "engine/loop/FrameHooks.h"

namespace engine {

// Instances are function-local statics that live for the whole process, so the start-up hook
// and the reset may keep `this`.
LazyFrameHook::LazyFrameHook(FramePhase phase, std::function<void()> work)
    : _phase(phase), _work(std::move(work)) {
    Engine::AddStartupHook([this] {
        if (_installed) Install();
    });
    StaticReset::Register([this] {
        if (_installed) FrameHooks::Remove(_id);
        _installed = false;
    });
}

void LazyFrameHook::Ensure() {
    if (!_installed) Install();
}

void LazyFrameHook::Install() {
    // Removing an id the engine already dropped is harmless; ids are never reused.
    if (_installed) FrameHooks::Remove(_id);
    _id = FrameHooks::Add(_phase, _work);
    _installed = true;
}

}  // namespace engine
