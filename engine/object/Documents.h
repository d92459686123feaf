#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/object/SceneObject.h"
#include "engine/object/Scene.h"

namespace engine {

class DataAsset;

// Scenes, templates and configuration assets as JSON documents over the components' declared
// fields. An object is
//   {"name": "Panel", "id": 3, "active": true, "layer": 5, "rect": true,
//    "transform": {<Transform or AnchoredTransform fields>},
//    "components": [{"type": "PanelChat", "id": 4, "enabled": true, "fields": {...}}],
//    "children": [<object>, ...]}
// and a reference is null, {"ref": id} (an object or component of the same document),
// {"asset": "name"} or {"template": "name"}. A scene or template document is {"objects": [...]};
// an asset document is {"type": "CharacterInfoSO", "name": "...", "fields": {...}}.
// A problem in a document (unknown type, missing reference, malformed value) is logged once as
// an error naming the document and the field, and the rest of the document still loads.
class Documents {
public:
    // Fills a scene; when the scene is already active the objects' hooks run as one batch.
    static void LoadScene(const nlohmann::json& doc, Scene& scene, const std::string& docName);
    static nlohmann::json StoreScene(const Scene& scene);

    // A template: objects kept outside every scene, cloned by Instantiate.
    static SceneObject* LoadTemplate(const nlohmann::json& doc, const std::string& name);
    static nlohmann::json StoreObject(const SceneObject& root);

    // Assets, several at once so that they may reference each other.
    static std::vector<DataAsset*> LoadAssets(const std::vector<std::pair<std::string, nlohmann::json>>& docs);
    static nlohmann::json StoreAsset(const DataAsset& asset);

    // A copy of `original` (a template or a scene object) with its current field values;
    // references inside it point into the copy, references outside it stay. The copy goes under
    // `parent`, else to the root of the active scene, and its hooks run before this returns.
    static SceneObject* Instantiate(const SceneObject& original, Transform* parent = nullptr);
    template <class T>
    static T* Instantiate(const T& original, Transform* parent = nullptr) {
        SceneObject* copy = Instantiate(*original.Owner(), parent);
        if (!copy) return nullptr;
        // The component at the same place in the copy.
        auto& comps = original.Owner()->Components();
        for (std::size_t i = 0; i < comps.size(); ++i)
            if (comps[i].get() == &original) return dynamic_cast<T*>(copy->Components()[i].get());
        return copy->GetComponent<T>();
    }
};

}  // namespace engine
