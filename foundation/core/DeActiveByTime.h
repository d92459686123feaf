#pragma once
#include "engine/object/Script.h"

// Deactivates its own object a while after each enabling.
class DeActiveByTime : public engine::Script {
    RINGLET_TYPE(DeActiveByTime, engine::Script)
public:
    void HideObject();

protected:
    void OnEnable() override;

private:
    float _timeHide = 0;
};
