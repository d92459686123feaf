/*
 * Keeps the app's one dispatcher in a static reference and runs the handlers stored for each
 * identifier. Instance() makes a scene object when the reference is empty; OnCreate then claims
 * the reference, or destroys the newcomer's object if another holds it. Registering and removing
 * edit the table, and posting reads it and drops an entry it finds empty.
 */
#include "foundation/events/EventDispatcher.h"

#include "engine/core/StaticReset.h"
#include "engine/object/SceneObject.h"

RINGLET_DEFINE_TYPE(EventDispatcher, "EventDispatcher") {}

engine::Ref<EventDispatcher>& EventDispatcher::Registered() {
    static engine::Ref<EventDispatcher> s_instance;
    // The static initialiser runs once, on the first call, so the reset is registered a single
    // time.
    static const bool reset = (engine::StaticReset::Register([] { s_instance = nullptr; }), true);
    (void)reset;
    return s_instance;
}

EventDispatcher* EventDispatcher::Instance() {
    auto& registered = Registered();
    if (!registered) {
        auto go = engine::SceneObject::Create("Singleton - EventDispatcher");
        EventDispatcher* made = go->AddComponent<EventDispatcher>();  // its creation hook registers it
        // Leaves the reference alone if the hook has already set it.
        if (!registered) registered = made;
    }
    return registered.Get();
}

bool EventDispatcher::HasInstance() { return static_cast<bool>(Registered()); }

void EventDispatcher::OnCreate() {
    auto& registered = Registered();
    if (registered && registered.Get() != this) {
        engine::Object::Destroy(Owner());
        return;
    }
    registered = this;
}

void EventDispatcher::OnDestroy() {
    auto& registered = Registered();
    // A rejected duplicate ends here, so its destruction does not clear the reference to the live
    // dispatcher.
    if (registered.Get() != this) return;
    ClearAllListener();
    registered = nullptr;
}

void EventDispatcher::RegisterListener(EventID id, Handler handler) { _listeners[id].Add(std::move(handler)); }

void EventDispatcher::RemoveListener(EventID id, const Handler& handler) {
    // Uses find, since operator[] would add an empty entry for an unknown identifier.
    if (auto it = _listeners.find(id); it != _listeners.end()) it->second.Remove(handler);
}

void EventDispatcher::PostEvent(EventID id, const std::any& value) {
    auto it = _listeners.find(id);
    if (it == _listeners.end()) return;
    if (it->second.Empty()) {
        _listeners.erase(it);
        return;
    }
    // A copy: a handler may register or remove listeners, or clear the table, while it runs.
    auto handlers = it->second;
    handlers.Invoke(value);
}

void EventDispatcher::ClearAllListener() { _listeners.clear(); }
