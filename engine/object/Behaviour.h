#pragma once
#include <cstdint>

#include "engine/object/Component.h"

namespace engine {

// A component with an enabled switch and the lifecycle hooks the engine calls: creation
// (Awake) once when its object first becomes active, enable and disable as it comes and goes,
// Start once before its first update, the per-frame hooks, the app notices and destruction.
class Behaviour : public Component {
    RINGLET_TYPE(Behaviour, Component)
public:
    bool enabled() const { return _enabled; }
    void enabled(bool value);
    bool isActiveAndEnabled() const { return _inEnabledSet; }
    bool HasStarted() const { return _started; }

protected:
    friend class World;
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationQuit() {}
    // Design-time hooks: Reset when first added in the editor, OnValidate when edited.
    virtual void Reset() {}
    virtual void OnValidate() {}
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
