#pragma once

namespace engine {

class LazyFrameHook;
class ManagedScript;

// The managed-update phase (FramePhase::Managed, right after the per-frame updates): every
// registered component gets OnManagedUpdate once a frame, in the order the components
// registered. Only running components take part: a disabled, deactivated or destroyed one is
// dropped, and one that has not had its Start yet waits for it, as updates do. A pass calls the
// components registered when it began; one removed or destroyed meanwhile is skipped, one added
// meanwhile waits for the next frame. A static reset empties the list.
class ManagedUpdates {
public:
    // A component that is not running is refused; one already registered keeps its place.
    static void Add(ManagedScript* component);
    static void Remove(const ManagedScript* component);
    static bool Contains(const ManagedScript* component);
    static int Count();

private:
    static LazyFrameHook& Hook();
    static void Pass();
};

}  // namespace engine
