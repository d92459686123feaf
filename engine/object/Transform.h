#pragma once
#include <memory>
#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"
#include "engine/object/Component.h"

namespace engine {

// Place of an object in the hierarchy and in space. A transform owns its child objects.
class Transform : public Component {
    RINGLET_TYPE(Transform, Component)
public:
    Transform* parent() const { return _parent; }
    // Re-parents; with keepWorld the world placement stays, else the local values stay.
    void SetParent(Transform* newParent, bool keepWorld = true);
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;
    Transform* Find(const std::string& pathOrName) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    bool IsChildOf(const Transform* other) const;
    Transform* root();
    // "Canvas/Panel/Button": names from the root.
    std::string Path() const;

    virtual Vector3 localPosition() const { return _localPosition; }
    virtual void localPosition(Vector3 v) { _localPosition = v; }
    Quaternion localRotation() const { return _localRotation; }
    void localRotation(Quaternion q) { _localRotation = q; }
    Vector3 localEulerAngles() const { return _localRotation.EulerAngles(); }
    void localEulerAngles(Vector3 e) { _localRotation = Quaternion::Euler(e); }
    Vector3 localScale() const { return _localScale; }
    void localScale(Vector3 s) { _localScale = s; }

    Vector3 position() const;
    void position(Vector3 world);
    Quaternion rotation() const;
    void rotation(Quaternion world);
    Vector3 lossyScale() const;
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
    Matrix4x4 LocalMatrix() const;
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }

    // The engine's own: takes an unplaced object (and its subtree) as the last child.
    void AdoptChild(std::shared_ptr<GameObject> child);
    // Children, in sibling order (the engine's own use; app code uses GetChild).
    const std::vector<std::shared_ptr<GameObject>>& ChildObjects() const { return _children; }

private:
    friend class GameObject;
    friend class World;
    friend class Scene;
    friend class Documents;
    Transform* _parent = nullptr;
    std::vector<std::shared_ptr<GameObject>> _children;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();
};

}  // namespace engine
