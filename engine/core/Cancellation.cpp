/*
 * Keeps the callbacks of a cancellation in state shared by the source and its tokens. The flag and
 * the list change under one mutex, so a callback is either in the list Cancel takes or sees the
 * flag and runs at once.
 */
#include "engine/core/Cancellation.h"

namespace engine {

std::uint64_t CancellationToken::Register(std::function<void()> fn) const {
    if (!_state || !fn) return 0;
    {
        std::lock_guard lock(_state->mutex);
        if (!_state->cancelled.load()) {
            std::uint64_t id = _state->nextId++;
            _state->callbacks.emplace_back(id, std::move(fn));
            return id;
        }
    }
    // Runs after the lock is released, so fn may use this token without deadlock.
    fn();
    return 0;
}

// Once Cancel has taken the list this finds nothing, and the callback may still run.
void CancellationToken::Unregister(std::uint64_t id) const {
    if (!_state || id == 0) return;
    std::lock_guard lock(_state->mutex);
    std::erase_if(_state->callbacks, [id](const auto& c) { return c.first == id; });
}

void CancellationSource::Cancel() {
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
    {
        std::lock_guard lock(_state->mutex);
        // Only the first caller sees false here, so the callbacks run once however many threads
        // cancel.
        if (_state->cancelled.exchange(true)) return;
        callbacks.swap(_state->callbacks);
    }
    for (auto& cb : callbacks) cb.second();
}

}  // namespace engine
