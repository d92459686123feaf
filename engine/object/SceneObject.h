#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Transform.h"

namespace engine {

class Scene;

// A scene object: a name, a tag, a layer, an active switch, a transform and its components.
class SceneObject final : public Object {
    RINGLET_TYPE(SceneObject, Object)
public:
    SceneObject();
    // A new active object at the root of the active scene.
    static Ref<SceneObject> Create(const std::string& name = "Object");
    // A new active object under `parent` (at the root of the active scene when none).
    static Ref<SceneObject> Create(const std::string& name, Transform* parent);
    static Ref<SceneObject> CreateUI(const std::string& name, Transform* parent = nullptr);
    static SceneObject* Find(const std::string& name);  // the first active object of that name

    Transform* GetTransform() const { return _transform; }
    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInTree() const;
    void SetActive(bool value);
    const std::string& Tag() const { return _tag; }
    void SetTag(const std::string& t) { _tag = t; }
    bool HasTag(const std::string& t) const { return _tag == t; }
    int Layer() const { return _layer; }
    void SetLayer(int l) { _layer = l; }
    Scene* GetScene() const;
    // A template (an object kept by the resources, not in any scene) never becomes active.
    bool IsTemplate() const;

    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && t->IsAlive()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && t->IsAlive()) out.push_back(t);
        return out;
    }
    template <class T>
    std::vector<T*> FindAllInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(this, includeInactive, out);
        return out;
    }
    template <class T>
    T* FindInChildren(bool includeInactive = false) const {
        auto all = FindAllInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    T* FindInParents() const {
        for (Transform* t = _transform; t; t = t->Parent())
            if (auto* c = t->Owner()->GetComponent<T>()) return c;
        return nullptr;
    }
    template <class T>
    T* AddComponent() {
        auto c = std::make_shared<T>();
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    Component* AddComponent(const TypeInfo& type);
    const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

    // The engine's own: attach a made component (runs its hooks when the object is active).
    void AttachComponent(std::shared_ptr<Component> c, bool runHooks = true);
    void DetachComponent(Component* c);

private:
    friend class World;
    friend class Scene;
    friend class Transform;
    friend class Documents;
    template <class T>
    static void CollectInChildren(const SceneObject* go, bool includeInactive, std::vector<T*>& out) {
        if (!includeInactive && !go->IsActiveInTree()) return;
        for (auto* c : go->GetComponents<T>()) out.push_back(c);
        for (auto& child : go->_transform->ChildObjects()) CollectInChildren<T>(child.get(), includeInactive, out);
    }

    std::vector<std::shared_ptr<Component>> _components;
    Transform* _transform = nullptr;
    Scene* _scene = nullptr;
    std::string _tag;  // none
    int _layer = 0;
    bool _activeSelf = true;
    bool _isTemplate = false;
};

template <class T>
T* Component::GetComponent() const { return _owner->GetComponent<T>(); }
template <class T>
std::vector<T*> Component::GetComponents() const { return _owner->GetComponents<T>(); }
template <class T>
T* Component::FindInChildren(bool inc) const { return _owner->FindInChildren<T>(inc); }
template <class T>
std::vector<T*> Component::FindAllInChildren(bool inc) const { return _owner->FindAllInChildren<T>(inc); }
template <class T>
T* Component::FindInParents() const { return _owner->FindInParents<T>(); }

}  // namespace engine
