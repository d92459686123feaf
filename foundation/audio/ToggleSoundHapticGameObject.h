#pragma once
#include <vector>

#include "engine/object/SceneObject.h"
#include "foundation/audio/ToggleSoundHaptic.h"

// Shows the state by which of two objects is active: [0] on, [1] off.
class ToggleSoundHapticGameObject : public ToggleSoundHaptic {
    RINGLET_TYPE(ToggleSoundHapticGameObject, ToggleSoundHaptic)
protected:
    void UpdateUI() override;

private:
    std::vector<engine::Ref<engine::SceneObject>> _objectOnOff;
};
