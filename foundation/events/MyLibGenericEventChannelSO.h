#pragma once
#include "engine/core/Event.h"
#include "foundation/core/MySO.h"
#include "foundation/core/SingletonRegistry.h"

namespace MyLib::MyEventSystem::EventChannels {

// The in-house channel asset of one value type: raisers and listeners share the asset and never
// reference each other. Raising it with nobody listening does nothing.
template <class T>
class GenericEventChannelSO : public MySO {
    RINGLET_TEMPLATE_TYPE(GenericEventChannelSO, MySO,
                          SingletonTypeName("MyLib.MyEventSystem.EventChannels.GenericEventChannelSO", typeid(T))) {
        type.Method("RaiseEvent", &GenericEventChannelSO::RaiseEvent);
    }

public:
    engine::Event<void(T)> OnEventRaised;

    void RaiseEvent(T value) {
        if (!OnEventRaised.Empty()) OnEventRaised.Invoke(value);
    }
};

}  // namespace MyLib::MyEventSystem::EventChannels
