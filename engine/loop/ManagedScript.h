#pragma once
#include "engine/object/Script.h"

namespace engine {

// A script that takes part in the managed-update phase (ManagedUpdates): it registers while it
// runs and gets OnManagedUpdate once a frame, after every per-frame update. A subclass that
// overrides OnEnable or OnDisable calls this class's version too, so that it still registers
// and unregisters.
class ManagedScript : public Script {
    RINGLET_TYPE(ManagedScript, Script)

protected:
    friend class ManagedUpdates;
    virtual void OnManagedUpdate() {}
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
