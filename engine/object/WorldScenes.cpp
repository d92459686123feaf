/*
 * Owns the list of scenes, the active scene and the persistent scene, which is kept outside that
 * list and so cannot be unloaded, made active or reported by LoadedScenes. The first scene created
 * becomes active, and unloading the active one passes the role to the oldest scene left. A scene
 * that is not yet activated is already in the list.
 */
#include "engine/object/World.h"

#include <algorithm>

namespace engine {

Scene* World::CreateScene(const std::string& name, int buildIndex, bool activated) {
    auto s = std::make_shared<Scene>(_nextHandle++, name, buildIndex);
    s->_activated = activated;
    _scenes.push_back(s);
    if (!_active) _active = s.get();
    return s.get();
}

Scene* World::ActiveScene() {
    if (!_active) _active = CreateScene("Untitled");
    return _active;
}

bool World::SetActiveScene(Scene* scene) {
    if (!scene || !scene->IsLoaded() || scene == _persistent.get()) return false;
    _active = scene;
    return true;
}

Scene* World::PersistentScene() { return _persistent.get(); }

Scene* World::FindScene(int handle) const {
    if (_persistent->GetHandle() == handle) return _persistent.get();
    for (auto& s : _scenes)
        if (s->GetHandle() == handle) return s.get();
    return nullptr;
}

Scene* World::FindSceneByName(const std::string& name) const {
    for (auto& s : _scenes)
        if (s->GetName() == name) return s.get();
    return nullptr;
}

std::vector<Scene*> World::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : _scenes) out.push_back(s.get());
    return out;
}

void World::ActivateScene(Scene* scene) {
    if (!scene || scene->_activated) return;
    scene->_activated = true;
    // One batch: every creation hook of the scene before any enable hook.
    ActivateBatch(scene->Roots());
}

void World::UnloadScene(Scene* scene) {
    if (!scene || scene == _persistent.get()) return;
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [scene](auto& p) { return p.get() == scene; });
    if (it == _scenes.end()) return;
    // Holds the scene while its roots are destroyed and its list entry is erased; the code below
    // still uses it.
    auto keep = *it;
    for (SceneObject* root : scene->Roots()) DestroySceneObject(root);
    keep->_loaded = false;
    if (_creationScene == scene) _creationScene = nullptr;
    // Searched again rather than reusing the iterator, which would be stale if destroying the
    // roots had changed _scenes.
    _scenes.erase(std::find(_scenes.begin(), _scenes.end(), keep));
    if (_active == scene) _active = _scenes.empty() ? nullptr : _scenes.front().get();
}

void World::KeepAcrossScenes(Object* obj) {
    SceneObject* go = dynamic_cast<SceneObject*>(obj);
    if (auto* c = dynamic_cast<Component*>(obj)) go = c->Owner();
    if (!go) return;
    // The whole tree moves, not just the given object: keeping a grandchild keeps its topmost
    // ancestor and everything under it.
    go = go->GetTransform()->Root()->Owner();
    if (go->_scene == _persistent.get() || !go->_scene || go->_isTemplate) return;
    auto keep = go->_scene->RemoveRoot(go);
    if (keep) _persistent->AddRoot(keep);
}

}  // namespace engine
