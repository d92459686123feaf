#pragma once
#include "engine/core/StaticReset.h"
#include "engine/object/Find.h"
#include "engine/object/Script.h"
#include "foundation/core/SingletonRegistry.h"

// Base of the app's managers: a scene component that registers itself as the one instance of T
// and is reached through I(). A later duplicate destroys its own scene object at the end of the
// frame. I() never creates an instance; it may answer none.
template <class T>
class Singleton : public engine::Script {
    RINGLET_TEMPLATE_TYPE(Singleton<T>, engine::Script, SingletonTypeName("Singleton", typeid(T))) {
        type.Field("_isPersistent", &Singleton<T>::_isPersistent);
    }

public:
    static T* I() {
        if (!Registered()) {
            T* found = engine::FindFirst<T>();
            if (found) static_cast<Singleton<T>*>(found)->Register();
        }
        return Registered().Get();
    }

protected:
    void OnCreate() override {
        if (!Registered()) {
            Register();
        } else if (Registered().Get() != static_cast<T*>(this)) {
            engine::Object::Destroy(Owner());
        } else {
            // Found by an accessor before this hook ran: finish what registering does.
            if (_isPersistent) engine::Object::KeepAcrossScenes(Owner());
            Register();
        }
    }
    void OnDestroy() override {
        if (Registered().Get() == static_cast<T*>(this)) {
            Registered() = nullptr;
            OnDestroyInstance();
        }
    }
    virtual void OnRegisterInstance() {}
    virtual void OnDestroyInstance() {}

    bool _isPersistent = false;

private:
    // Registers this instance once, whichever path comes first.
    void Register() {
        Registered() = static_cast<T*>(this);
        if (_registeredHere) return;
        _registeredHere = true;
        if (_isPersistent && WasCreated()) engine::Object::KeepAcrossScenes(Owner());
        OnRegisterInstance();
    }
    static engine::Ref<T>& Registered() {
        static engine::Ref<T> instance;
        static const bool reset = [] {
            engine::StaticReset::Register([] { Registered() = nullptr; });
            return true;
        }();
        (void)reset;
        return instance;
    }
    bool _registeredHere = false;
};
