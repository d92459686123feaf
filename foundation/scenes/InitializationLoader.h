#pragma once
#include "engine/object/Script.h"
#include "foundation/events/EventChannels.h"
#include "foundation/scenes/GameSceneSO.h"

// The start-up entry of the initialisation scene: loads the managers scene, then asks the scene
// loader for the game scene behind the loading screen and unloads the start scene.
class InitializationLoader : public engine::Script {
    RINGLET_TYPE(InitializationLoader, engine::Script)
protected:
    void Start() override;

private:
    void LoadEventChannel();
    engine::Ref<GameSceneSO> _managersScene;
    engine::Ref<GameSceneSO> _gamePlayScene;
    engine::Ref<LoadEventChannelSO> _loadEventChannelSO;
};

// Marks a scene that can be played on its own; it has no behaviour.
class EditorColdStartup : public engine::Script {
    RINGLET_TYPE(EditorColdStartup, engine::Script)
};
