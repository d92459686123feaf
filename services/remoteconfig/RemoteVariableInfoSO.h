#pragma once
#include <span>
#include <vector>

#include "engine/object/DataAsset.h"
#include "services/remoteconfig/RemoteVariableInfo.h"

// The remote variables with their packed defaults, in the designer's order. The list itself is
// fixed; its records carry the current values, which the remote configuration updates in place.
class RemoteVariableInfoSO : public engine::DataAsset {
    RINGLET_TYPE(RemoteVariableInfoSO, engine::DataAsset)
public:
    std::span<RemoteVariableInfo> RemoteVariableInfos() { return _remoteVariableInfos; }
    std::span<const RemoteVariableInfo> RemoteVariableInfos() const { return _remoteVariableInfos; }

private:
    std::vector<RemoteVariableInfo> _remoteVariableInfos;
};
