/*
 * Holds the world's share in the ownership of data assets and of template objects. Assets stay in
 * the order they were added, so FindAsset answers the earliest live one when names repeat.
 */
#include "engine/object/World.h"

#include <functional>

#include "engine/object/DataAsset.h"

namespace engine {

void World::AddAsset(std::shared_ptr<DataAsset> asset) { _assets.push_back(std::move(asset)); }

DataAsset* World::FindAsset(const std::string& name) const {
    for (auto& a : _assets)
        if (a->GetName() == name && a->IsAlive()) return a.get();
    return nullptr;
}

std::vector<DataAsset*> World::Assets() const {
    std::vector<DataAsset*> out;
    for (auto& a : _assets) out.push_back(a.get());
    return out;
}

SceneObject* World::AddTemplate(std::shared_ptr<SceneObject> root) {
    std::function<void(SceneObject*)> mark = [&](SceneObject* g) {
        // Detach reads this flag to remove a parentless template from _templates instead of from a
        // scene's roots.
        g->_isTemplate = true;
        g->_scene = nullptr;
        for (auto& c : g->GetTransform()->ChildObjects()) mark(c.get());
    };
    mark(root.get());
    _templates.push_back(root);
    return root.get();
}

}  // namespace engine
