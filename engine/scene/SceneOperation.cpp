/*
 * Completes a scene operation once: it is marked done before its handlers run, and they are
 * dropped afterwards.
 */
#include "engine/scene/SceneOperation.h"

namespace engine {

void SceneOperation::OnCompleted(Delegate<void(SceneOperation&)> handler) {
    if (_done) handler(*this);
    else _completed += std::move(handler);
}

void SceneOperation::Complete() {
    if (_done) return;
    _progress = 1;
    _done = true;
    _completed.Invoke(*this);
    _completed.Clear();
}

}  // namespace engine
