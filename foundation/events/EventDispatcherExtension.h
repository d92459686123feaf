#pragma once
#include <any>

#include "foundation/events/EventDispatcher.h"

// Shorthands for any component: each goes to the one dispatcher, which is made if none exists.
class EventDispatcherExtension {
public:
    EventDispatcherExtension() = delete;

    static void RegisterListener(EventID id, EventDispatcher::Handler handler) {
        EventDispatcher::Instance()->RegisterListener(id, std::move(handler));
    }
    static void RemoveListener(EventID id, const EventDispatcher::Handler& handler) {
        EventDispatcher::Instance()->RemoveListener(id, handler);
    }
    static void PostEvent(EventID id) { EventDispatcher::Instance()->PostEvent(id); }
    static void PostEvent(EventID id, const std::any& value) { EventDispatcher::Instance()->PostEvent(id, value); }
};
