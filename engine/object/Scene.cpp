/*
 * Keeps a scene's list of owned root objects and resolves scene handles. The scene holds shared
 * ownership of its roots only; deeper objects hang from their parents' child lists, yet carry a
 * pointer to the scene too. A SceneHandle stores just a number and looks the scene up again on
 * each use.
 */
#include "engine/object/Scene.h"

#include <algorithm>

#include "engine/object/World.h"

namespace engine {

std::vector<SceneObject*> Scene::Roots() const {
    std::vector<SceneObject*> out;
    // Destroyed roots can still be in the list and are skipped, so the result may be shorter than
    // RootCount().
    for (auto& r : _roots)
        if (r->IsAlive()) out.push_back(r.get());
    return out;
}

void Scene::AddRoot(std::shared_ptr<SceneObject> go) {
    go->_scene = this;
    // The whole subtree gets the scene pointer, as IsActiveInTree reads it from each object and
    // not from the root.
    std::function<void(SceneObject*)> follow = [&](SceneObject* g) {
        for (auto& c : g->GetTransform()->ChildObjects()) {
            c->_scene = this;
            follow(c.get());
        }
    };
    follow(go.get());
    _roots.push_back(std::move(go));
}

std::shared_ptr<SceneObject> Scene::RemoveRoot(SceneObject* go) {
    auto it = std::find_if(_roots.begin(), _roots.end(), [go](auto& p) { return p.get() == go; });
    if (it == _roots.end()) return nullptr;
    // This copy holds a share while erase drops the scene's own, so the object outlives its
    // removal. Its _scene pointer is left as it was.
    auto keep = *it;
    _roots.erase(it);
    return keep;
}

bool SceneHandle::IsValid() const { return Get() != nullptr; }
Scene* SceneHandle::Get() const {
    // Handle 0, the default, stands for no scene and is never looked up.
    Scene* s = handle ? World::Get().FindScene(handle) : nullptr;
    return s && s->IsLoaded() ? s : nullptr;
}
std::string SceneHandle::GetName() const {
    Scene* s = Get();
    return s ? s->GetName() : "";
}

}  // namespace engine
