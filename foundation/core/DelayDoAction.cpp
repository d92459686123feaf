/*
 * Raises a designer-wired event, either directly through RaiseEvent or through DelayRaiseEvent,
 * which books that same method by name after _timeDelay.
 */
#include "foundation/core/DelayDoAction.h"

RINGLET_DEFINE_TYPE(DelayDoAction, "DelayDoAction") {
    type.Field("_timeDelay", &DelayDoAction::_timeDelay)
        .Field("_event", &DelayDoAction::_event)
        .Method("DelayRaiseEvent", &DelayDoAction::DelayRaiseEvent)
        .Method("RaiseEvent", &DelayDoAction::RaiseEvent);
}

void DelayDoAction::DelayRaiseEvent() { CallAfter("RaiseEvent", _timeDelay); }

void DelayDoAction::RaiseEvent() { _event.Invoke(); }
