#pragma once
#include <memory>

#include "engine/core/StaticReset.h"

namespace engine {

// The process-wide current implementation of one service interface: made by the factory (the
// Linux stand-in with its host defaults) on first use, replaced by Set (tests, the host), and
// dropped by Reset and by StaticReset::RunAll, so every test starts from a fresh service.
template <class I>
class SdkSlot {
public:
    using Factory = std::shared_ptr<I> (*)();
    explicit SdkSlot(Factory factory) : _factory(factory) {
        StaticReset::Register([this] { _current.reset(); });
    }
    I& Current() { return *Shared(); }
    const std::shared_ptr<I>& Shared() {
        if (!_current) _current = _factory();
        return _current;
    }
    void Set(std::shared_ptr<I> service) { _current = std::move(service); }
    void Reset() { _current.reset(); }

private:
    Factory _factory;
    std::shared_ptr<I> _current;
};

}  // namespace engine
