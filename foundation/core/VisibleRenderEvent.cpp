/*
 * Forwards the engine's in-view and out-of-view hooks to two designer events, which are registered
 * here as named fields.
 */
#include "foundation/core/VisibleRenderEvent.h"

RINGLET_DEFINE_TYPE(VisibleRenderEvent, "VisibleRenderEvent") {
    type.Field("_eventOnVisible", &VisibleRenderEvent::_eventOnVisible)
        .Field("_eventOnInvisible", &VisibleRenderEvent::_eventOnInvisible);
}

void VisibleRenderEvent::OnInView() { _eventOnVisible.Invoke(); }

void VisibleRenderEvent::OnOutOfView() { _eventOnInvisible.Invoke(); }
