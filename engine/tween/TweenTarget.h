#pragma once
#include <cstddef>
#include <type_traits>

#include "engine/object/Ref.h"

namespace engine {

// What a tween can be bound to: an engine object by pointer or by Ref (none for no target).
// Converting a Ref of a destroyed object to Ref<Object> loses the fact that it was set, so
// the target is read from what the caller passed, before any conversion. A pointer is to an
// object the caller can still use (typically `this` or a component it holds); a reference that
// may have outlived its object belongs in a Ref.
struct TweenTarget {
    Ref<Object> ref;
    bool dead = false;

    TweenTarget() = default;
    TweenTarget(std::nullptr_t) {}  // NOLINT
    template <class T>
        requires std::is_convertible_v<T*, const Object*>
    TweenTarget(T* p)  // NOLINT
        : ref(const_cast<std::remove_const_t<T>*>(p)), dead(p && !p->IsAlive()) {}
    template <class T>
        requires std::is_convertible_v<T*, const Object*>
    TweenTarget(const Ref<T>& r)  // NOLINT
        : ref(r), dead(r.WasSet() && !r) {}
};

}  // namespace engine
