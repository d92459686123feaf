#pragma once
#include "engine/object/Script.h"
#include "engine/ui/DesignerEvent.h"
#include "foundation/events/EventChannels.h"

// Raises an int channel with a designer-set value when a scene control calls Broadcast.
class IntEventBroadcast : public engine::Script {
    RINGLET_TYPE(IntEventBroadcast, engine::Script)
public:
    void Broadcast() {
        if (_event) _event->RaiseEvent(_value);
    }

private:
    engine::Ref<IntEventChannelSO> _event;
    int _value = 0;
};

// Listens to a channel while enabled and passes each raise on to a designer event.
template <class Channel, class... A>
class ChannelListener : public engine::Script {
public:
    engine::ui::DesignerEvent<A...> OnEventRaised;
    void Respond(A... value) { OnEventRaised.Invoke(value...); }

protected:
    void OnEnable() override {
        if (_channel) _channel->OnEventRaised += engine::Delegate<void(A...)>::Bind(this, &ChannelListener::Respond);
    }
    void OnDisable() override {
        if (_channel) _channel->OnEventRaised -= engine::Delegate<void(A...)>::Bind(this, &ChannelListener::Respond);
    }
    engine::Ref<Channel> _channel;
};

class IntEventListener : public ChannelListener<IntEventChannelSO, int> {
    RINGLET_TYPE(IntEventListener, engine::Script)
};

class FloatEventListener : public ChannelListener<FloatEventChannelSO, float> {
    RINGLET_TYPE(FloatEventListener, engine::Script)
};

class VoidEventListener : public ChannelListener<VoidEventChannelSO> {
    RINGLET_TYPE(VoidEventListener, engine::Script)
};
