#pragma once
#include <cstdint>

#include "engine/object/Component.h"

namespace engine {

// A component with an enabled switch and the lifecycle hooks the engine calls: creation
// (OnCreate) once when its object first becomes active, enable and disable as it comes and goes,
// Start once before its first update, the per-frame hooks, the app notices, the view changes of
// the object's renderers and destruction.
class LifecycleComponent : public Component {
    RINGLET_TYPE(LifecycleComponent, Component)
public:
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool value);
    bool IsRunning() const { return _inEnabledSet; }
    bool HasStarted() const { return _started; }

protected:
    friend class World;
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnLateUpdate() {}
    virtual void OnFixedStep() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnAppPause(bool) {}
    virtual void OnAppFocus(bool) {}
    virtual void OnAppQuit() {}
    // A renderer on the object came into a camera's view, or left every camera's view.
    virtual void OnInView() {}
    virtual void OnOutOfView() {}
    // Design-time hooks: Reset when first added in the editor, OnEdited when edited.
    virtual void Reset() {}
    virtual void OnEdited() {}
    // Called by the engine when the object becomes inactive (timed routines end there).
    virtual void OnObjectDeactivated() {}
    // Called before the destruction hook, after the disable hook.
    virtual void OnBeforeDestroyInternal() {}

private:
    bool _enabled = true;
    bool _inEnabledSet = false;
    bool _started = false;
    bool _startPending = false;
    int _slotBucket = -1;
    std::int64_t _slotIndex = -1;
    std::int64_t _order = 0;
};

}  // namespace engine
