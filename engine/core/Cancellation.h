#pragma once
#include <atomic>
#include <cstdint>
#include <utility>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

namespace detail {
struct CancellationState {
    std::atomic<bool> cancelled{false};
    std::mutex mutex;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
    std::uint64_t nextId = 1;
};
}  // namespace detail

// A read-only view of a cancellation source; a default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    bool IsCancellationRequested() const { return _state && _state->cancelled.load(); }
    bool CanBeCanceled() const { return static_cast<bool>(_state); }
    // Runs fn once when the source is cancelled (at once, on this thread, if it already was);
    // otherwise on the thread that cancels. Answers an id for Unregister (0 when it ran at once
    // or the token cannot be cancelled).
    std::uint64_t Register(std::function<void()> fn) const;
    // Drops a callback that is no longer wanted, so a long-lived source does not collect them.
    void Unregister(std::uint64_t id) const;
    static CancellationToken None() { return {}; }

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> s) : _state(std::move(s)) {}
    std::shared_ptr<detail::CancellationState> _state;
};

// Cancels every token taken from it; safe to cancel from any thread, and more than once.
class CancellationSource {
public:
    CancellationSource() : _state(std::make_shared<detail::CancellationState>()) {}
    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancellationRequested() const { return _state->cancelled.load(); }
    void Cancel();

private:
    std::shared_ptr<detail::CancellationState> _state;
};

}  // namespace engine
