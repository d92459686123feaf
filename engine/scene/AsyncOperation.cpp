/*
 * Runs completion handlers once; _done is set before they run, so one added during completion is
 * called at once.
 */
#include "engine/scene/AsyncOperation.h"

namespace engine {

void AsyncOperation::OnCompleted(Delegate<void(AsyncOperation&)> handler) {
    if (_done) handler(*this);
    else _completed += std::move(handler);
}

void AsyncOperation::Complete() {
    if (_done) return;
    _progress = 1;
    _done = true;
    _completed.Invoke(*this);
    _completed.Clear();
}

}  // namespace engine
