#pragma once
#include <vector>

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/object/TypeMacros.h"

namespace engine {

class SceneObject;
class Transform;

// Something attached to a scene object. Its object owns it; it lives as long as the object
// unless destroyed on its own.
class Component : public Object {
    RINGLET_TYPE(Component, Object)
public:
    SceneObject* Owner() const { return _owner; }
    Transform* GetTransform() const;
    const std::string& GetName() const override;
    void SetName(const std::string& value) override;
    const std::string& Tag() const;
    bool HasTag(const std::string& t) const { return Tag() == t; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* FindInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindAllInChildren(bool includeInactive = false) const;
    template <class T>
    T* FindInParents() const;

    bool WasCreated() const { return _created; }

private:
    friend class SceneObject;
    friend class World;
    SceneObject* _owner = nullptr;
    bool _created = false;
};

}  // namespace engine
