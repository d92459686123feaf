#pragma once
#include <memory>
#include <mutex>
#include <utility>

#include "engine/core/StaticReset.h"

namespace engine {

// Who puts a slot back to its default. Most slots are dropped by StaticReset::RunAll with the
// rest of the process's statics; the few a test fixture fills itself after that reset (the clock,
// the stores on its data folder) are put back only by their own Reset, so that a reset in the
// middle of a test leaves the fixture's clock and folder in place.
enum class SlotReset { WithStatics, ByOwner };

// The process-wide current instance of one service: made by the factory on first use, replaced
// by Set (tests, the host) and dropped by Reset, so that the next use makes a fresh default.
// A factory may throw when there is no sensible default, or give none for an optional service
// (read it through Shared then). Thread-safe; the factory runs under the slot's lock, so it must
// not reach its own slot. An instance that is replaced is released outside the lock.
template <class T>
class CurrentSlot {
public:
    using Factory = std::shared_ptr<T> (*)();

    explicit CurrentSlot(Factory factory, SlotReset reset = SlotReset::WithStatics) : _factory(factory) {
        // Slots are function-local statics that live as long as the process.
        if (reset == SlotReset::WithStatics) StaticReset::Register([this] { Reset(); });
    }
    CurrentSlot(const CurrentSlot&) = delete;
    CurrentSlot& operator=(const CurrentSlot&) = delete;

    T& Current() { return *Shared(); }
    std::shared_ptr<T> Shared() {
        std::lock_guard lock(_mutex);
        if (!_current) _current = _factory();
        return _current;
    }
    void Set(std::shared_ptr<T> instance) {
        std::shared_ptr<T> old;  // declared first, so it is released after the lock
        std::lock_guard lock(_mutex);
        old = std::exchange(_current, std::move(instance));
    }
    void Reset() { Set(nullptr); }

private:
    std::mutex _mutex;
    Factory _factory;
    std::shared_ptr<T> _current;
};

}  // namespace engine
