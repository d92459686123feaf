#pragma once
#include "engine/object/Script.h"
#include "engine/ui/DesignerEvent.h"
#include "foundation/core/SingletonRegistry.h"
#include "foundation/events/MyLibGenericEventChannelSO.h"

namespace MyLib::MyEventSystem {

// Listens to an in-house channel while enabled and passes each value on to a designer response.
// A concrete listener names its channel type and the channel's value type.
template <class TChannel, class TEvent>
class AbstractEventChannelListener : public engine::Script {
    RINGLET_TEMPLATE_TYPE(AbstractEventChannelListener, engine::Script,
                          SingletonTypeName("MyLib.MyEventSystem.AbstractEventChannelListener", typeid(TChannel))) {
        type.Field("EventChannel", &AbstractEventChannelListener::EventChannel);
        type.Field("Response", &AbstractEventChannelListener::Response);
    }

public:
    engine::Ref<TChannel> EventChannel;
    engine::ui::DesignerEvent<TEvent> Response;

protected:
    void OnEnable() override {
        if (EventChannel) EventChannel->OnEventRaised += Handler();
    }
    void OnDisable() override {
        if (EventChannel) EventChannel->OnEventRaised -= Handler();
    }
    virtual void OnEventRaised(TEvent value) { Response.Invoke(value); }

private:
    engine::Delegate<void(TEvent)> Handler() {
        return engine::Delegate<void(TEvent)>::Bind(this, &AbstractEventChannelListener::OnEventRaised);
    }
};

}  // namespace MyLib::MyEventSystem
