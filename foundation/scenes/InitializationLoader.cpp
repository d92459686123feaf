/*
 * Starts the game in two chained steps after setting the frame pacing and clearing the cold-start
 * flag. The managers scene loads first; its completion callback then raises the request for the
 * game scene and unloads scene 0.
 */
#include "foundation/scenes/InitializationLoader.h"

#include "engine/core/Log.h"
#include "engine/device/AppEnvironment.h"
#include "foundation/core/Static.h"

RINGLET_DEFINE_TYPE(InitializationLoader, "InitializationLoader") {
    type.Field("_managersScene", &InitializationLoader::_managersScene);
    type.Field("_gamePlayScene", &InitializationLoader::_gamePlayScene);
    type.Field("_loadEventChannelSO", &InitializationLoader::_loadEventChannelSO);
}
RINGLET_DEFINE_TYPE(EditorColdStartup, "EditorColdStartup") {}

void InitializationLoader::Start() {
    engine::AppEnvironment::SetTargetFrameRate(60);
    engine::AppEnvironment::SetVSyncCount(0);
    Static::IsColdStartup = false;
    if (!_managersScene) {
        engine::Log::Error("InitializationLoader has no managers scene to load", this);
        return;
    }
    // The load finishes later, when this component may be gone, so the callback holds a Ref and
    // tests it instead of using a bare this. Additive mode keeps the present scene loaded until
    // the callback unloads it.
    engine::Ref<InitializationLoader> self(this);
    _managersScene->sceneReference.LoadAsync(engine::SceneLoadMode::Additive)->OnCompleted(
        [self](engine::SceneOperation&) {
            if (self) self->LoadEventChannel();
        });
}

void InitializationLoader::LoadEventChannel() {
    if (_loadEventChannelSO) _loadEventChannelSO->RaiseEvent(_gamePlayScene.Get(), true, false);
    engine::SceneLoading::UnloadAsync(0);
}
