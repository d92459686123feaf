#pragma once
#include <vector>

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/object/TypeMacros.h"

namespace engine {

class GameObject;
class Transform;

// Something attached to a scene object. Its object owns it; it lives as long as the object
// unless destroyed on its own.
class Component : public Object {
    RINGLET_TYPE(Component, Object)
public:
    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const;
    const std::string& name() const override;
    void name(const std::string& value) override;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const { return tag() == t; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    bool WasAwakened() const { return _awakened; }

private:
    friend class GameObject;
    friend class World;
    GameObject* _gameObject = nullptr;
    bool _awakened = false;
};

}  // namespace engine
