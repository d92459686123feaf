#pragma once
#include "engine/loop/MonoBehaviour.h"
#include "foundation/events/EventChannels.h"

// A menu whose start button raises the new-game channel.
class UIMenu : public engine::MonoBehaviour {
    RINGLET_TYPE(UIMenu, engine::MonoBehaviour)
public:
    void StartGame_OnClick() {
        if (_startNewGameEvent) _startNewGameEvent->RaiseEvent();
    }

private:
    engine::Ref<VoidEventChannelSO> _startNewGameEvent;
};
