#pragma once
#include "engine/object/Serial.h"
#include "engine/ui/DesignerEvent.h"
#include "foundation/events/EventDispatcher.h"

// One designer response of an EventListener: the identifier it answers and what it runs.
struct EventListenerInfo {
    EventID _eventID = EventID::None;
    engine::ui::DesignerEvent<> _designerEvent;
    // The handler registered for the identifier, kept so that exactly it can be removed.
    EventDispatcher::Handler _actionRef;

    // A handler that ignores the posted value and runs the designer event.
    void RegisterListener();
    void RemoveListener();
    void RaiseAction() const { _designerEvent.Invoke(); }

    static void DeclareFields(engine::RecordBuilder<EventListenerInfo>& r) {
        r.Field("_eventID", &EventListenerInfo::_eventID).Field("_designerEvent", &EventListenerInfo::_designerEvent);
    }
};
