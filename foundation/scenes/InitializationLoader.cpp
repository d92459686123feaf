#include "foundation/scenes/InitializationLoader.h"

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "foundation/core/Static.h"

RINGLET_DEFINE_TYPE(InitializationLoader, "InitializationLoader") {
    type.Field("_managersScene", &InitializationLoader::_managersScene);
    type.Field("_gamePlayScene", &InitializationLoader::_gamePlayScene);
    type.Field("_loadEventChannelSO", &InitializationLoader::_loadEventChannelSO);
}
RINGLET_DEFINE_TYPE(EditorColdStartup, "EditorColdStartup") {}

void InitializationLoader::Start() {
    engine::Application::targetFrameRate(60);
    engine::Application::vSyncCount(0);
    Static::IsColdStartup = false;
    if (!_managersScene) {
        engine::Log::Error("InitializationLoader has no managers scene to load", this);
        return;
    }
    engine::Ref<InitializationLoader> self(this);
    _managersScene->sceneReference.LoadSceneAsync(engine::LoadSceneMode::Additive)->OnCompleted(
        [self](engine::AsyncOperation&) {
            if (self) self->LoadEventChannel();
        });
}

void InitializationLoader::LoadEventChannel() {
    if (_loadEventChannelSO) _loadEventChannelSO->RaiseEvent(_gamePlayScene.Get(), true, false);
    engine::SceneManager::UnloadSceneAsync(0);
}
