#pragma once
#include <type_traits>

#include "engine/core/Event.h"
#include "engine/core/StaticReset.h"
#include "foundation/events/IEvent.h"

// A static event list per event type: any code raises a T and every handler of T hears it,
// without a channel asset or a dispatcher between them.
template <class T>
    requires std::is_base_of_v<IEvent, T>
class Bus {
public:
    Bus() = delete;

    static engine::Event<void(T)>& OnEvent() {
        static engine::Event<void(T)> handlers;
        static const bool reset = (engine::StaticReset::Register([] { handlers.Clear(); }), true);
        (void)reset;
        return handlers;
    }

    static void Raise(T value) {
        auto& handlers = OnEvent();
        if (!handlers.Empty()) handlers.Invoke(value);
    }
};
