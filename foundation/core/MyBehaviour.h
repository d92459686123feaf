#pragma once
#include "engine/object/Script.h"

// The in-house component base: subclasses subscribe in RegisterEvent and leave in
// UnRegisterEvent (run on enable and disable), initialise in InitInstance (at start, before
// PostEvent) and fetch their parts in LoadComponents (at design-time reset, before ResetValue).
class MyBehaviour : public engine::Script {
    RINGLET_TYPE(MyBehaviour, engine::Script)
public:
    virtual void ReturnHome() {}

protected:
    void OnCreate() override {}
    void Reset() override;
    virtual void InitInstance() {}
    virtual void LoadComponents() {}
    virtual void ResetValue() {}
    void OnEnable() override { RegisterEvent(); }
    void Start() override;
    void OnDisable() override { UnRegisterEvent(); }
    virtual void RegisterEvent() {}
    virtual void UnRegisterEvent() {}
    virtual void PostEvent() {}
};
