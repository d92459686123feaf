#pragma once
#include <memory>
#include <vector>

#include "engine/core/Matrix4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"
#include "engine/object/Component.h"

namespace engine {

// Place of an object in the hierarchy and in space. A transform owns its child objects.
class Transform : public Component {
    RINGLET_TYPE(Transform, Component)
public:
    Transform* Parent() const { return _parent; }
    // Re-parents; with keepWorld the world placement stays, else the local values stay.
    void SetParent(Transform* newParent, bool keepWorld = true);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;
    Transform* Find(const std::string& pathOrName) const;
    int ChildIndex() const;
    void SetChildIndex(int index);
    void MoveToFirst() { SetChildIndex(0); }
    void MoveToLast() { SetChildIndex(1 << 30); }
    bool IsChildOf(const Transform* other) const;
    Transform* Root();
    // "Canvas/Panel/Button": names from the root.
    std::string Path() const;

    virtual Vector3 LocalPosition() const { return _localPosition; }
    virtual void SetLocalPosition(Vector3 v) { _localPosition = v; }
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion q) { _localRotation = q; }
    Vector3 LocalAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalAngles(Vector3 e) { _localRotation = Quaternion::Euler(e); }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 s) { _localScale = s; }

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    Quaternion Rotation() const;
    void SetRotation(Quaternion world);
    Vector3 WorldScale() const;
    Matrix4 LocalToWorld() const;
    Matrix4 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Matrix4 LocalMatrix() const;
    Vector3 ToWorldPoint(Vector3 p) const { return LocalToWorld().ApplyToPoint(p); }
    Vector3 ToLocalPoint(Vector3 p) const { return WorldToLocal().ApplyToPoint(p); }

    // The engine's own: takes an unplaced object (and its subtree) as the last child.
    void AdoptChild(std::shared_ptr<SceneObject> child);
    // Children, in sibling order (the engine's own use; app code uses GetChild).
    const std::vector<std::shared_ptr<SceneObject>>& ChildObjects() const { return _children; }

private:
    friend class SceneObject;
    friend class World;
    friend class Scene;
    friend class Documents;
    Transform* _parent = nullptr;
    std::vector<std::shared_ptr<SceneObject>> _children;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();
};

}  // namespace engine
