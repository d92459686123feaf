#include "foundation/events/EventListenerInfo.h"

void EventListenerInfo::RegisterListener() {
    // The record stays where it is while its listener is enabled, and the handler is removed
    // when the listener is disabled, before the record can go.
    _actionRef = EventDispatcher::Handler([this](const std::any&) { RaiseAction(); });
    EventDispatcher::Instance()->RegisterListener(_eventID, _actionRef);
}

void EventListenerInfo::RemoveListener() {
    // With no dispatcher there is nothing to leave; making one now (perhaps while the app
    // tears down) would only add an empty one.
    if (EventDispatcher::HasInstance()) EventDispatcher::Instance()->RemoveListener(_eventID, _actionRef);
}
