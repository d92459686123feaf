#pragma once
#include "engine/object/SceneObject.h"

class GameObjectUtils {
public:
    GameObjectUtils() = delete;

    // The first T on obj, else a new one added to it; none for no object.
    template <class T>
    static T* GetOrAddComponent(engine::SceneObject* obj) {
        if (!obj) return nullptr;
        if (T* found = obj->GetComponent<T>()) return found;
        return obj->AddComponent<T>();
    }
};
