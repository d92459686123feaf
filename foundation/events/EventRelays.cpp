/*
 * Declares the relay components so that documents can set their fields and a wired control can
 * call Broadcast. The listeners each declare _channel and OnEventRaised themselves, because their
 * type declarations name engine::Script as the parent, not the shared ChannelListener template.
 */
#include "foundation/events/EventRelays.h"

RINGLET_DEFINE_TYPE(IntEventBroadcast, "IntEventBroadcast") {
    type.Field("_event", &IntEventBroadcast::_event);
    type.Field("_value", &IntEventBroadcast::_value);
    type.Method("Broadcast", &IntEventBroadcast::Broadcast);
}
RINGLET_DEFINE_TYPE(IntEventListener, "IntEventListener") {
    type.Field("_channel", &IntEventListener::_channel);
    type.Field("OnEventRaised", &IntEventListener::OnEventRaised);
}
RINGLET_DEFINE_TYPE(FloatEventListener, "FloatEventListener") {
    type.Field("_channel", &FloatEventListener::_channel);
    type.Field("OnEventRaised", &FloatEventListener::OnEventRaised);
}
RINGLET_DEFINE_TYPE(VoidEventListener, "VoidEventListener") {
    type.Field("_channel", &VoidEventListener::_channel);
    type.Field("OnEventRaised", &VoidEventListener::OnEventRaised);
}
