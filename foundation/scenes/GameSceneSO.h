#pragma once
#include <memory>
#include <string>

#include "engine/object/Ref.h"
#include "engine/scene/SceneLoading.h"
#include "foundation/events/SerializableAsset.h"

class AudioCueSO;

enum class GameSceneType { Game = 0, Menu = 1, Initialisation = 2, PersistentManagers = 3, GameCommon = 4, Art = 5 };

// Names one scene of the build and loads it.
struct SceneReference {
    std::string sceneName;
    std::shared_ptr<engine::SceneOperation> LoadAsync(engine::SceneLoadMode mode) const {
        return engine::SceneLoading::LoadAsync(sceneName, mode);
    }
    static void DeclareFields(engine::RecordBuilder<SceneReference>& r) { r.Field("sceneName", &SceneReference::sceneName); }
};

// Describes a scene of the build for the scene loader.
class GameSceneSO : public DescriptionBaseSO {
    RINGLET_TYPE(GameSceneSO, DescriptionBaseSO)
public:
    GameSceneType sceneType = GameSceneType::Game;
    SceneReference sceneReference;
    engine::Ref<engine::DataAsset> musicTrack;  // an audio cue; not read by the loader
};

class GameplaySO : public GameSceneSO {
    RINGLET_TYPE(GameplaySO, GameSceneSO)
};

class MenuSO : public GameSceneSO {
    RINGLET_TYPE(MenuSO, GameSceneSO)
};

class PersistentManagersSO : public GameSceneSO {
    RINGLET_TYPE(PersistentManagersSO, GameSceneSO)
};

class LocationSO : public GameSceneSO {
    RINGLET_TYPE(LocationSO, GameSceneSO)
public:
    std::string Name;
};
