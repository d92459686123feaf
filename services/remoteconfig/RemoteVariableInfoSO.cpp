/*
 * Binds the asset's document field _remoteVariableInfos to its record list.
 */
#include "services/remoteconfig/RemoteVariableInfoSO.h"

RINGLET_DEFINE_TYPE(RemoteVariableInfoSO, "RemoteVariableInfoSO") {
    type.Field("_remoteVariableInfos", &RemoteVariableInfoSO::_remoteVariableInfos);
}
