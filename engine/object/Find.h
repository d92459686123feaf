#pragma once
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/World.h"

namespace engine {

// The first component of type T in the loaded scenes (then the persistent one), in hierarchy
// order; only components on active objects unless includeInactive.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    auto scenes = World::Get().LoadedScenes();
    scenes.push_back(World::Get().DontDestroyScene());
    for (Scene* s : scenes)
        for (GameObject* root : s->GetRootGameObjects())
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) {
                if constexpr (std::is_base_of_v<Behaviour, T>) {
                    if (includeInactive || found->gameObject()->activeInHierarchy()) return found;
                } else {
                    return found;
                }
            }
    return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    auto scenes = World::Get().LoadedScenes();
    scenes.push_back(World::Get().DontDestroyScene());
    for (Scene* s : scenes)
        for (GameObject* root : s->GetRootGameObjects())
            for (T* c : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(c);
    return out;
}

}  // namespace engine
