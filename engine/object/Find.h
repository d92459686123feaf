#pragma once
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/object/World.h"

namespace engine {

// The first component of type T in the loaded scenes (then the persistent one), in hierarchy
// order; only components on active objects unless includeInactive.
template <class T>
T* FindFirst(bool includeInactive = false) {
    auto scenes = World::Get().LoadedScenes();
    scenes.push_back(World::Get().PersistentScene());
    for (Scene* s : scenes)
        for (SceneObject* root : s->Roots())
            if (T* found = root->FindInChildren<T>(includeInactive)) {
                if constexpr (std::is_base_of_v<LifecycleComponent, T>) {
                    if (includeInactive || found->Owner()->IsActiveInTree()) return found;
                } else {
                    return found;
                }
            }
    return nullptr;
}

template <class T>
std::vector<T*> FindAll(bool includeInactive = false) {
    std::vector<T*> out;
    auto scenes = World::Get().LoadedScenes();
    scenes.push_back(World::Get().PersistentScene());
    for (Scene* s : scenes)
        for (SceneObject* root : s->Roots())
            for (T* c : root->FindAllInChildren<T>(includeInactive)) out.push_back(c);
    return out;
}

}  // namespace engine
