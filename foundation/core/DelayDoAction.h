#pragma once
#include "engine/object/Script.h"
#include "engine/ui/DesignerEvent.h"

// Raises its designer event at once or after a delay of game time.
class DelayDoAction : public engine::Script {
    RINGLET_TYPE(DelayDoAction, engine::Script)
public:
    void DelayRaiseEvent();
    void RaiseEvent();

private:
    float _timeDelay = 0;
    engine::ui::DesignerEvent<> _event;
};
