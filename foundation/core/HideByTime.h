#pragma once
#include "engine/loop/Routine.h"
#include "engine/object/Script.h"

// Deactivates its own object a while of real time after each enabling, whatever the time scale.
class HideByTime : public engine::Script {
    RINGLET_TYPE(HideByTime, engine::Script)

protected:
    void OnEnable() override;

private:
    engine::Routine HideLater();

    float _timeDelayHide = 1;
};
