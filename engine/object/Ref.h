#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/object/Object.h"

namespace engine {

// A reference to an engine object that reads as none once the object is destroyed. It does not
// keep the object alive, so references between components never form ownership cycles.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* p) { Reset(p); }  // NOLINT
    Ref(const std::shared_ptr<T>& p) { Reset(p.get()); }  // NOLINT
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& o) {  // NOLINT
        Reset(o.Get());
    }

    T* Get() const {
        if (!_raw) return nullptr;
        if (!_unowned && _weak.expired()) return nullptr;
        return _raw->IsAlive() ? _raw : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }  // NOLINT

    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }
    // True when it was set to an object, whether or not that object still lives.
    bool WasSet() const { return _raw != nullptr; }

    // Comparisons go through the pointer conversion: two references, a reference and a pointer,
    // or a reference and nullptr compare the objects they read as now.

private:
    void Reset(T* p) {
        _raw = p;
        if (!p) return;
        _weak = static_cast<const Liveness*>(p)->weak_from_this();
        _unowned = _weak.expired();
    }

    T* _raw = nullptr;
    std::weak_ptr<const Liveness> _weak;
    bool _unowned = false;
};

}  // namespace engine
