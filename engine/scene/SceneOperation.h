#pragma once
#include "engine/core/Event.h"

namespace engine {

// A scene load or unload under way. A load's progress rises over frames to exactly 0.9 and
// holds there while activation is held back; once activation is allowed the scene activates in
// a later scene phase, then progress is 1 and the operation is done.
class SceneOperation {
public:
    float GetProgress() const { return _progress; }
    bool IsDone() const { return _done; }
    bool ActivationAllowed() const { return _allowActivation; }
    void SetActivationAllowed(bool v) { _allowActivation = v; }
    // Raised once when the operation completes (at once for a handler added after that).
    void OnCompleted(Delegate<void(SceneOperation&)> handler);

    // The scene manager's own.
    void SetProgress(float p) { _progress = p; }
    void Complete();

private:
    float _progress = 0;
    bool _done = false;
    bool _allowActivation = true;
    Event<void(SceneOperation&)> _completed;
};

}  // namespace engine
