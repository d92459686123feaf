/*
 * Registers the channel assets under full dotted names, which keep them apart from the app's
 * channels with the same short names. The value channels declare nothing more, since their generic
 * base already declares RaiseEvent.
 */
#include "foundation/events/MyLibEventChannels.h"

namespace MyLib::MyEventSystem::EventChannels {

RINGLET_DEFINE_TYPE(BoolEventChannelSO, "MyLib.MyEventSystem.EventChannels.BoolEventChannelSO") {}
RINGLET_DEFINE_TYPE(FloatEventChannelSO, "MyLib.MyEventSystem.EventChannels.FloatEventChannelSO") {}
RINGLET_DEFINE_TYPE(GameObjectEventChannelSO, "MyLib.MyEventSystem.EventChannels.GameObjectEventChannelSO") {}
RINGLET_DEFINE_TYPE(IntEventChannelSO, "MyLib.MyEventSystem.EventChannels.IntEventChannelSO") {}
RINGLET_DEFINE_TYPE(StringEventChannelSO, "MyLib.MyEventSystem.EventChannels.StringEventChannelSO") {}
RINGLET_DEFINE_TYPE(Vector2EventChannelSO, "MyLib.MyEventSystem.EventChannels.Vector2EventChannelSO") {}
RINGLET_DEFINE_TYPE(Vector3EventChannelSO, "MyLib.MyEventSystem.EventChannels.Vector3EventChannelSO") {}
// Declares RaiseEvent itself, as it does not derive from the generic channel.
RINGLET_DEFINE_TYPE(VoidEventChannelSO, "MyLib.MyEventSystem.EventChannels.VoidEventChannelSO") {
    type.Method("RaiseEvent", &VoidEventChannelSO::RaiseEvent);
}

}  // namespace MyLib::MyEventSystem::EventChannels
