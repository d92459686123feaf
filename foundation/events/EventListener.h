#pragma once
#include <vector>

#include "engine/object/Script.h"
#include "foundation/events/EventListenerInfo.h"

// Answers dispatcher events with designer responses while it is enabled.
class EventListener : public engine::Script {
    RINGLET_TYPE(EventListener, engine::Script)
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<EventListenerInfo> _eventListenerInfos;
};
