#pragma once
#include "engine/core/Event.h"

namespace engine {

// A scene load or unload under way. A load's progress rises over frames to exactly 0.9 and
// holds there while activation is held back; once activation is allowed the scene activates in
// a later scene phase, then progress is 1 and the operation is done.
class AsyncOperation {
public:
    float progress() const { return _progress; }
    bool isDone() const { return _done; }
    bool allowSceneActivation() const { return _allowActivation; }
    void allowSceneActivation(bool v) { _allowActivation = v; }
    // Raised once when the operation completes (at once for a handler added after that).
    void OnCompleted(Delegate<void(AsyncOperation&)> handler);

    // The scene manager's own.
    void SetProgress(float p) { _progress = p; }
    void Complete();

private:
    float _progress = 0;
    bool _done = false;
    bool _allowActivation = true;
    Event<void(AsyncOperation&)> _completed;
};

}  // namespace engine
