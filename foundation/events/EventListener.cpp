/*
 * Registers the records' handlers when the component is enabled and removes them when it is
 * disabled.
 */
#include "foundation/events/EventListener.h"

RINGLET_DEFINE_TYPE(EventListener, "EventListener") { type.Field("_eventListenerInfos", &EventListener::_eventListenerInfos); }

void EventListener::OnEnable() {
    for (auto& info : _eventListenerInfos) info.RegisterListener();
}

void EventListener::OnDisable() {
    for (auto& info : _eventListenerInfos) info.RemoveListener();
}
