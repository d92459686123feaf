#include "engine/core/Cancellation.h"

namespace engine {

void CancellationToken::Register(std::function<void()> fn) const {
    if (!_state || !fn) return;
    {
        std::lock_guard lock(_state->mutex);
        if (!_state->cancelled.load()) {
            _state->callbacks.push_back(std::move(fn));
            return;
        }
    }
    fn();
}

void CancellationSource::Cancel() {
    std::vector<std::function<void()>> callbacks;
    {
        std::lock_guard lock(_state->mutex);
        if (_state->cancelled.exchange(true)) return;
        callbacks.swap(_state->callbacks);
    }
    for (auto& cb : callbacks) cb();
}

}  // namespace engine
