/*
 * Tracks the one live T in static state that Instance() and the life-cycle hooks share. An
 * instance registers itself in OnCreate and is released in OnDestroy, while Instance() searches
 * for one or makes one when none is registered. Quitting closes access until the static state is
 * reset. A subclass that overrides these hooks has to call them here, or the tracking stops
 * working for it.
 */
#pragma once
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/device/AppEnvironment.h"
#include "engine/object/Find.h"
#include "foundation/core/MyBehaviour.h"
#include "foundation/core/SingletonRegistry.h"

// The in-house single-instance base: Instance() finds the one T or makes a temporary one (with
// a warning), and answers none once the app is quitting. A later duplicate logs a warning and
// destroys its scene object at once.
template <class T>
class MonoSingleton : public MyBehaviour {
    RINGLET_TEMPLATE_TYPE(MonoSingleton<T>, MyBehaviour, SingletonTypeName("MyLib.MonoSingleton", typeid(T))) {
        type.Field("_isPersistent", &MonoSingleton<T>::_isPersistent);
    }

public:
    static T* Instance() {
        auto& s = St();
        // Comes before the search and the creation, so a call made while the app is quitting
        // cannot bring a new instance to life.
        if (s.shuttingDown) return nullptr;
        // Outside play mode nothing is searched for or made, and the answer is null unless an
        // instance has registered.
        if (!s.instance && engine::AppEnvironment::IsPlaying()) s.instance = engine::FindFirst<T>();
        if (!s.instance && engine::AppEnvironment::IsPlaying()) {
            const std::string& full = T::StaticType().fullName;
            engine::Log::Warning("No instance of " + full + ", a temporary one is created.");
            auto go = engine::SceneObject::Create("Temp Instance of " + full);
            T* made = go->template AddComponent<T>();  // its creation hook registers it
            // Covers a T whose own OnCreate does not call this base and so has not registered
            // itself.
            if (!s.instance) s.instance = made;
        }
        return s.instance.Get();
    }
    static bool IsShuttingDown() { return St().shuttingDown; }

protected:
    void OnCreate() override {
        auto& s = St();
        if (!s.instance) {
            s.instance = static_cast<T*>(this);
            if (_isPersistent) engine::Object::KeepAcrossScenes(Owner());
        } else if (s.instance.Get() != static_cast<T*>(this)) {
            // Logged first because the message reads this object, which the next call destroys
            // with its owner.
            engine::Log::Warning("Another instance of " + GetType().fullName + " is already exist! Destroying self...", this);
            engine::Object::DestroyNow(Owner());
        }
    }
    void OnDestroy() override {
        auto& s = St();
        // A duplicate being destroyed must not clear the entry of the instance that stays.
        if (s.instance.Get() == static_cast<T*>(this)) s.instance = nullptr;
    }
    void OnAppQuit() override {
        auto& s = St();
        s.instance = nullptr;
        s.shuttingDown = true;
    }

    bool _isPersistent = false;

private:
    struct State {
        // Reads as null once the object is destroyed, so a stale entry counts as no instance.
        engine::Ref<T> instance;
        bool shuttingDown = false;
    };
    // A static inside a class template exists once per T, so each singleton type has its own
    // instance and quitting flag.
    static State& St() {
        static State state;
        static const bool reset = [] {
            engine::StaticReset::Register([] { St() = State{}; });
            return true;
        }();
        (void)reset;
        return state;
    }
};
