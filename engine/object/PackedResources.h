#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/object/SceneObject.h"

namespace engine {

// Named documents packed with the app, loaded by name: a template document gives its root
// object, an asset document its asset (Documents reads both). Each is loaded once and kept.
class PackedResources {
public:
    static void Add(const std::string& name, nlohmann::json doc);
    static bool Has(const std::string& name);
    // A template's root object or an asset; none (and no log) when there is no such resource.
    static Object* Load(const std::string& name);
    template <class T>
    static T* Load(const std::string& name) {
        Object* o = Load(name);
        if (auto* t = dynamic_cast<T*>(o)) return t;
        if (auto* go = dynamic_cast<SceneObject*>(o)) return go->GetComponent<T>();
        return nullptr;
    }
    static void Clear();
};

}  // namespace engine
