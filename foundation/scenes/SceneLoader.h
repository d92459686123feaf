#pragma once
#include <memory>

#include "engine/loop/Task.h"
#include "engine/object/Script.h"
#include "foundation/events/EventChannels.h"
#include "foundation/scenes/GameSceneSO.h"

// Answers every scene-load request: unloads the previous scene, shows the fade curtain and the
// loading screen as asked, loads the new scene beside the common one with its activation held
// back, on the first load of the run waits for the app-open ad, activates the scene, makes it
// active and raises scene ready.
class SceneLoader : public engine::Script {
    RINGLET_TYPE(SceneLoader, engine::Script)
public:
    void LoadGame(GameSceneSO* locationToLoad, bool showLoadingScreen, bool showFade);
    void LoadMenu(GameSceneSO* menuToLoad, bool showLoadingScreen, bool showFade);
    // The running load of the requested scene (none before the first one starts), for those
    // who watch its progress.
    const std::shared_ptr<engine::SceneOperation>& LoadingOperation() const { return _loadingOperationHandle; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGameplayManagersLoaded();
    void UnloadPreviousScene();
    engine::Task<> LoadSequence();
    engine::Task<> CompletionSequence(std::shared_ptr<engine::SceneOperation> op);
    void FadeIn(float duration);
    void FadeOut(float duration);
    void ToggleLoadingScreen(bool on);

    engine::Ref<GameSceneSO> _gamecommonScene;
    engine::Ref<LoadEventChannelSO> _loadGamePlay;
    engine::Ref<LoadEventChannelSO> _loadMenu;
    engine::Ref<LoadEventChannelSO> _coldStartupLocation;
    engine::Ref<FadeChannelSO> _fadeChannelSO;
    engine::Ref<BoolEventChannelSO> _toggleLoadingScreen;
    engine::Ref<VoidEventChannelSO> _onSceneReady;

    std::shared_ptr<engine::SceneOperation> _loadingOperationHandle;
    std::shared_ptr<engine::SceneOperation> _gameplayManagerLoadingOpHandle;
    engine::Ref<GameSceneSO> _sceneToLoad;
    engine::Ref<GameSceneSO> _currentlyLoadedScene;
    bool _showLoadingScreen = false;
    bool _showFade = false;
    engine::SceneHandle _gameplayManagerScene;
    engine::SceneHandle _currentLoadingScene;
    bool _isFirstLoad = false;
};
