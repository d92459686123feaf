#pragma once
#include "engine/object/Script.h"
#include "engine/ui/Text.h"
#include "foundation/events/EventChannels.h"

// The level label of a game screen: shows the stored level, counted from 1, whenever the game
// announces it is ready.
class UILevelBoard : public engine::Script {
    RINGLET_TYPE(UILevelBoard, engine::Script)
public:
    void OnGameReady();
    void UpdateUI();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::ui::Text> _tmpLevel;
    engine::Ref<VoidEventChannelSO> _onGameReady;
};
