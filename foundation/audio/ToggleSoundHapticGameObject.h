#pragma once
#include <vector>

#include "engine/object/GameObject.h"
#include "foundation/audio/ToggleSoundHaptic.h"

// Shows the state by which of two objects is active: [0] on, [1] off.
class ToggleSoundHapticGameObject : public ToggleSoundHaptic {
    RINGLET_TYPE(ToggleSoundHapticGameObject, ToggleSoundHaptic)
protected:
    void UpdateUI() override;

private:
    std::vector<engine::Ref<engine::GameObject>> _objectOnOff;
};
