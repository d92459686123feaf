/*
 * Turns load requests from two event channels into a sequence of unload, load, activation and a
 * closing ready event. LoadGame and LoadMenu store the request in members, and both end in
 * UnloadPreviousScene, which starts LoadSequence; that one loads with activation held and hands
 * the operation to CompletionSequence. A game request first brings in the common scene if it is
 * not there, while a menu request unloads it. The two sequences are detached tasks that read the
 * stored request after their waits, so they see the members as they are at that moment.
 */
#include "foundation/scenes/SceneLoader.h"

#include "foundation/core/AdsGate.h"
#include "foundation/core/Static.h"

using engine::Delegate;
using engine::SceneLoadMode;
using engine::SceneLoading;
using engine::Tasks::Delay;
using engine::Tasks::WaitUntil;

RINGLET_DEFINE_TYPE(SceneLoader, "SceneLoader") {
    type.Field("_gamecommonScene", &SceneLoader::_gamecommonScene);
    type.Field("_loadGamePlay", &SceneLoader::_loadGamePlay);
    type.Field("_loadMenu", &SceneLoader::_loadMenu);
    type.Field("_coldStartupLocation", &SceneLoader::_coldStartupLocation);
    type.Field("_fadeChannelSO", &SceneLoader::_fadeChannelSO);
    type.Field("_toggleLoadingScreen", &SceneLoader::_toggleLoadingScreen);
    type.Field("_onSceneReady", &SceneLoader::_onSceneReady);
}

void SceneLoader::OnEnable() {
    if (_loadGamePlay) _loadGamePlay->OnLoadingRequested += Delegate<void(GameSceneSO*, bool, bool)>::Bind(this, &SceneLoader::LoadGame);
    if (_loadMenu) _loadMenu->OnLoadingRequested += Delegate<void(GameSceneSO*, bool, bool)>::Bind(this, &SceneLoader::LoadMenu);
}

void SceneLoader::OnDisable() {
    // Removal works by an equal delegate, so the target and method must match those bound in
    // OnEnable.
    if (_loadGamePlay) _loadGamePlay->OnLoadingRequested -= Delegate<void(GameSceneSO*, bool, bool)>::Bind(this, &SceneLoader::LoadGame);
    if (_loadMenu) _loadMenu->OnLoadingRequested -= Delegate<void(GameSceneSO*, bool, bool)>::Bind(this, &SceneLoader::LoadMenu);
}

void SceneLoader::LoadGame(GameSceneSO* locationToLoad, bool showLoadingScreen, bool showFade) {
    _sceneToLoad = locationToLoad;
    _showLoadingScreen = showLoadingScreen;
    _showFade = showFade;
    // The common scene stays across game requests; only the first one, or the first after a menu,
    // has to load it.
    if (_gameplayManagerScene.IsValid() || !_gamecommonScene) {
        UnloadPreviousScene();
        return;
    }
    _gameplayManagerLoadingOpHandle = _gamecommonScene->sceneReference.LoadAsync(SceneLoadMode::Additive);
    // The load can finish after this loader is gone, so the callback holds a Ref and tests it
    // before use.
    engine::Ref<SceneLoader> self(this);
    _gameplayManagerLoadingOpHandle->OnCompleted([self](engine::SceneOperation&) {
        if (self) self->OnGameplayManagersLoaded();
    });
}

void SceneLoader::OnGameplayManagersLoaded() {
    _gameplayManagerScene = SceneLoading::GetSceneByName(_gamecommonScene->sceneReference.sceneName);
    UnloadPreviousScene();
}

void SceneLoader::LoadMenu(GameSceneSO* menuToLoad, bool showLoadingScreen, bool showFade) {
    _sceneToLoad = menuToLoad;
    _showLoadingScreen = showLoadingScreen;
    _showFade = showFade;
    // Once the scene is unloaded the handle is no longer valid, which makes the next LoadGame load
    // the common scene again.
    if (_gameplayManagerScene.IsValid()) SceneLoading::UnloadAsync(_gameplayManagerScene.GetName());
    UnloadPreviousScene();
}

void SceneLoader::UnloadPreviousScene() {
    if (_currentlyLoadedScene) SceneLoading::UnloadAsync(_currentlyLoadedScene->sceneReference.sceneName);
    // The unload above is started but not awaited; the new sequence runs beside it.
    LoadSequence().Detach();
}

engine::Task<> SceneLoader::LoadSequence() {
    if (_showFade) FadeIn(0.25f);
    if (_showLoadingScreen) ToggleLoadingScreen(true);
    co_await Delay(0.25);
    if (!_sceneToLoad) co_return;
    auto op = _loadingOperationHandle = _sceneToLoad->sceneReference.LoadAsync(SceneLoadMode::Additive);
    op->SetActivationAllowed(false);
    engine::SceneOperation* loading = op.get();  // kept alive by `op`
    co_await WaitUntil([loading] { return loading->GetProgress() == 0.9f; });
    CompletionSequence(op).Detach();
}

engine::Task<> SceneLoader::CompletionSequence(std::shared_ptr<engine::SceneOperation> op) {
    engine::SceneOperation* loading = op.get();  // kept alive by `op`
    _currentlyLoadedScene = _sceneToLoad;
    if (_sceneToLoad) _currentLoadingScene = SceneLoading::GetSceneByName(_sceneToLoad->sceneReference.sceneName);
    // _isFirstLoad stays false until this branch is taken and is true from then on, so a loader
    // takes it at most once. Either static flag skips the branch without changing _isFirstLoad.
    if (!_isFirstLoad && !Static::IsColdStartup && !Static::IsUseNewLoading) {
        _isFirstLoad = true;
        if (AdsGate::IsCanShowAOA() && AdsGate::CountOpenGame() >= 2) {
            co_await Delay(5.0);
            AdsGate::ShowAOA(true);
        } else {
            co_await Delay(1.0);
        }
        FadeIn(0.5f);
        // As long as the fade in, so the curtain has closed before the scene activates.
        co_await Delay(0.5);
        op->SetActivationAllowed(true);
        co_await WaitUntil([loading] { return loading->IsDone(); });
        FadeOut(0.5f);
    } else {
        op->SetActivationAllowed(true);
        co_await WaitUntil([loading] { return loading->IsDone(); });
    }
    // The curtain closes before the screen is switched off behind it. One FadeOut(0.25f) follows,
    // here or below depending on _showFade, never both.
    if (_showLoadingScreen) {
        FadeIn(0.25f);
        co_await Delay(0.25);
        ToggleLoadingScreen(false);
        // The curtain would otherwise stay opaque over the screens: clear it again.
        if (!_showFade) FadeOut(0.25f);
    }
    if (_showFade) FadeOut(0.25f);
    SceneLoading::SetActiveScene(_currentLoadingScene);
    if (_onSceneReady) _onSceneReady->RaiseEvent();
}

void SceneLoader::FadeIn(float duration) {
    if (_fadeChannelSO) _fadeChannelSO->FadeIn(duration);
}
void SceneLoader::FadeOut(float duration) {
    if (_fadeChannelSO) _fadeChannelSO->FadeOut(duration);
}
void SceneLoader::ToggleLoadingScreen(bool on) {
    if (_toggleLoadingScreen) _toggleLoadingScreen->RaiseEvent(on);
}
