#pragma once
#include "engine/object/Script.h"
#include "foundation/events/EventChannels.h"

// A menu whose start button raises the new-game channel.
class UIMenu : public engine::Script {
    RINGLET_TYPE(UIMenu, engine::Script)
public:
    void StartGame_OnClick() {
        if (_startNewGameEvent) _startNewGameEvent->RaiseEvent();
    }

private:
    engine::Ref<VoidEventChannelSO> _startNewGameEvent;
};
