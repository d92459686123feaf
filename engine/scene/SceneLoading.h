#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Scene.h"
#include "engine/scene/SceneOperation.h"

namespace engine {

enum class SceneLoadMode { Single, Additive };

// The scenes of the build, in build order (index 0 starts the app), each made by a builder that
// fills a fresh scene with its objects (from a document, or from code in tests).
class BuildList {
public:
    using Builder = std::function<void(Scene&)>;
    static void Add(const std::string& name, Builder builder);
    // Makes the named scene the one that starts the app (index 0); the others keep their order.
    // False, and nothing moves, when the build has no such scene.
    static bool MoveToFront(const std::string& name);
    static void Clear();
    static int IndexOf(const std::string& name);
    static std::string NameAt(int index);
    static int Count();
    static const Builder* Find(const std::string& name);
};

// Asynchronous additive and single scene loading, unloading and the active scene.
class SceneLoading {
public:
    static std::shared_ptr<SceneOperation> LoadAsync(const std::string& name,
                                                          SceneLoadMode mode = SceneLoadMode::Single);
    static std::shared_ptr<SceneOperation> LoadAsync(int buildIndex, SceneLoadMode mode = SceneLoadMode::Single);
    // Loads at the next frame boundary.
    static void LoadScene(const std::string& name, SceneLoadMode mode = SceneLoadMode::Single);
    static std::shared_ptr<SceneOperation> UnloadAsync(const std::string& name);
    static std::shared_ptr<SceneOperation> UnloadAsync(int buildIndex);
    static SceneHandle GetSceneByName(const std::string& name);
    static SceneHandle GetActiveScene();
    static bool SetActiveScene(SceneHandle scene);
    static int SceneCount();

    // How many frames a load takes to reach 0.9 (at least 1).
    static void SetLoadFrames(int frames);
    // Raised when a scene activated (after its enable hooks), with its handle.
    static Event<void(SceneHandle)>& SceneActivated();
    static void Reset();
};

}  // namespace engine
