/*
 * Start books DelaySetActive by its registered name, and once _delay has passed that call
 * activates the object in _go.
 */
#include "foundation/core/DelaySetActiveOnStart.h"

#include "engine/core/Log.h"

RINGLET_DEFINE_TYPE(DelaySetActiveOnStart, "DelaySetActiveOnStart") {
    type.Field("_go", &DelaySetActiveOnStart::_go)
        .Field("_delay", &DelaySetActiveOnStart::_delay)
        .Method("DelaySetActive", &DelaySetActiveOnStart::DelaySetActive);
}

void DelaySetActiveOnStart::Start() { CallAfter("DelaySetActive", _delay); }

void DelaySetActiveOnStart::DelaySetActive() {
    // The reference is tested when the delay runs out, so an unset one gives a warning and nothing
    // else.
    if (!_go) {
        engine::Log::Warning("DelaySetActiveOnStart: there is no object to activate", this);
        return;
    }
    _go->SetActive(true);
}
