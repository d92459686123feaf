#pragma once
#include <any>
#include <map>

#include "engine/core/Event.h"
#include "engine/object/Script.h"
#include "foundation/events/EventID.h"

// Passes events keyed by an identifier, each with one untyped value, between components that
// never reference each other. One dispatcher serves the whole app; Instance() makes it when
// none exists, and a later one destroys its own scene object.
class EventDispatcher : public engine::Script {
    RINGLET_TYPE(EventDispatcher, engine::Script)
public:
    using Handler = engine::Delegate<void(const std::any&)>;

    static EventDispatcher* Instance();
    static bool HasInstance();

    void RegisterListener(EventID id, Handler handler);
    // The entry stays, possibly empty, until the next post for it drops it.
    void RemoveListener(EventID id, const Handler& handler);
    // An empty value stands for no value.
    void PostEvent(EventID id, const std::any& value = {});
    void ClearAllListener();
    // Whether the table holds an entry for the identifier, empty or not.
    bool HasEntry(EventID id) const { return _listeners.contains(id); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static engine::Ref<EventDispatcher>& Registered();

    std::map<EventID, engine::Event<void(const std::any&)>> _listeners;
};
