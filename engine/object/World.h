#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/LifecycleComponent.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Scene.h"

namespace engine {

class DataAsset;

// The engine's object world: the loaded scenes, the lifecycle of every component, and the
// lists the frame loop walks. One per process; Reset() between tests. Its definitions stand in
// one file per idea: World.cpp (the instance), WorldScenes.cpp, WorldActivation.cpp,
// WorldEnabledSet.cpp (the update order buckets), WorldPhases.cpp, WorldDestruction.cpp and
// WorldAssets.cpp.
class World {
public:
    static World& Get();
    static void Reset();

    // Scenes.
    Scene* CreateScene(const std::string& name, int buildIndex = -1, bool activated = true);
    Scene* ActiveScene();
    bool SetActiveScene(Scene* scene);
    Scene* PersistentScene();
    // Where objects made by code go: the active scene, or the scene being built while one loads.
    Scene* CreationScene() { return _creationScene ? _creationScene : ActiveScene(); }
    void SetCreationScene(Scene* scene) { _creationScene = scene; }
    Scene* FindScene(int handle) const;
    Scene* FindSceneByName(const std::string& name) const;
    std::vector<Scene*> LoadedScenes() const;  // in load order, without the persistent scene
    // Activates a scene loaded with its objects held back (creation, then enable hooks).
    void ActivateScene(Scene* scene);
    // Destroys every object of the scene and forgets it.
    void UnloadScene(Scene* scene);

    // Lifecycle.
    void OnBecameActive(SceneObject* root);    // root's subtree turned active in the hierarchy
    // Several subtrees that turned active together: all creation hooks, then all enable hooks.
    void ActivateBatch(const std::vector<SceneObject*>& roots);
    void OnBecameInactive(SceneObject* root);  // root's subtree turned inactive
    void OnEnabledChanged(LifecycleComponent* b);
    void AttachedToActive(Component* c);
    void Destroy(Object* obj, float delay);
    void DestroyNow(Object* obj);
    void KeepAcrossScenes(Object* obj);

    // Frame phases.
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunFixedSteps();
    void AdvanceDelayedDestroys(float gameDelta);
    void ProcessDestroys();
    // Frees the objects destroyed during the frame; they stay in memory until then, so code of a
    // routine or callback that destroyed its own object may run on.
    void ReleaseDestroyed() { _graveyard.clear(); }
    void SendPause(bool paused);
    void SendFocus(bool focused);
    // A renderer of `go` came into view or left it: the running components of `go` hear it.
    void SendViewChange(SceneObject* go, bool inView);
    // Quit: every live component hears the quit notice, then everything is torn down.
    void Quit();
    bool IsQuitting() const { return _quitting; }

    // Design time: Reset on a new component, OnEdited after an edit.
    void RunValidate();
    void RunReset(LifecycleComponent* b);

    // Assets live for the whole run.
    void AddAsset(std::shared_ptr<DataAsset> asset);
    DataAsset* FindAsset(const std::string& name) const;
    std::vector<DataAsset*> Assets() const;
    // Template objects kept outside every scene.
    SceneObject* AddTemplate(std::shared_ptr<SceneObject> root);

    // All enabled behaviours on active objects, in update order.
    std::vector<LifecycleComponent*> EnabledComponents() const;
    int EnabledCount() const;

    // Calls a hook and stops any exception at this boundary.
    static void Guard(const Object* context, const char* hook, const std::function<void()>& fn);

private:
    World();
    struct Bucket {
        int priority;
        std::vector<LifecycleComponent*> items;
        int tombstones = 0;
    };
    // Every object of go's subtree, go first, inactive ones too.
    static void CollectSubtree(SceneObject* go, std::vector<SceneObject*>& objects);
    void CollectActive(SceneObject* go, std::vector<Component*>& out) const;
    void AddToEnabled(LifecycleComponent* b);
    void RemoveFromEnabled(LifecycleComponent* b);
    void Compact();
    template <class F>
    void ForEachEnabled(F fn);
    void DestroySceneObject(SceneObject* go);
    void DestroyComponent(Component* c);
    void DestroyAsset(DataAsset* a);
    void Detach(SceneObject* go);

    std::vector<std::shared_ptr<Scene>> _scenes;
    std::shared_ptr<Scene> _persistent;
    Scene* _active = nullptr;
    Scene* _creationScene = nullptr;
    int _nextHandle = 1;
    std::vector<Bucket> _buckets;
    int _iterating = 0;
    std::int64_t _nextOrder = 0;
    std::vector<Ref<LifecycleComponent>> _pendingStarts;  // a destroyed one reads as none
    std::vector<Ref<Object>> _pendingDestroy;
    struct Delayed {
        Ref<Object> target;
        float remaining;
    };
    std::vector<Delayed> _delayedDestroy;
    std::vector<std::shared_ptr<DataAsset>> _assets;
    std::vector<std::shared_ptr<SceneObject>> _templates;
    bool _quitting = false;
    std::vector<std::shared_ptr<Object>> _graveyard;
};

}  // namespace engine
