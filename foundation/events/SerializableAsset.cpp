/*
 * Registers two pairs of asset bases, the app's own and their MyLib twins, under different full
 * names. Each type declares only the field it adds itself.
 */
#include "foundation/events/SerializableAsset.h"

RINGLET_DEFINE_TYPE(SerializableAsset, "SerializableAsset") { type.Field("_guid", &SerializableAsset::_guid); }
RINGLET_DEFINE_TYPE(DescriptionBaseSO, "DescriptionBaseSO") {
    type.Field("description", &DescriptionBaseSO::description);
}

namespace MyLib {
RINGLET_DEFINE_TYPE(SerializableAsset, "MyLib.SerializableAsset") {
    type.Field("_guid", &SerializableAsset::_guid);
}
RINGLET_DEFINE_TYPE(DescriptionBaseSO, "MyLib.DescriptionBaseSO") {
    type.Field("description", &DescriptionBaseSO::description);
}
}  // namespace MyLib
