/*
 * Keeps the tree of transforms and converts between local and world space. Only local values are
 * stored; world values are computed by climbing the parents on each call, so nothing has to be
 * refreshed when an ancestor moves. A parent owns its children as shared SceneObjects, while
 * _parent is a plain pointer back. SetParent has to keep the child lists, the scene's roots, the
 * scene pointers and the template flags in agreement, and it reports activity changes only once
 * they are.
 */
#include "engine/object/Transform.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Scene.h"
#include "engine/object/World.h"

namespace engine {

// The parent and the children are not fields, so reading or writing these three does not touch the
// tree.
RINGLET_DEFINE_TYPE(Transform, "engine.Transform") {
    type.Field("localPosition", &Transform::_localPosition);
    type.Field("localRotation", &Transform::_localRotation);
    type.Field("localScale", &Transform::_localScale);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return _children[static_cast<std::size_t>(index)]->GetTransform();
}

Transform* Transform::Find(const std::string& path) const {
    const Transform* at = this;
    // Each part of the path goes one level down. Among children of the same name the first wins,
    // and inactive ones are found too.
    for (const auto& part : Text::Split(path, '/')) {
        const Transform* next = nullptr;
        for (auto& c : at->_children)
            if (c->GetName() == part) {
                next = c->GetTransform();
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Transform*>(at);
}

int Transform::ChildIndex() const {
    if (_parent) {
        auto& list = _parent->_children;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].get() == Owner()) return static_cast<int>(i);
        // 0 is also the answer when the object is not in the list, so it does not prove a first
        // place.
        return 0;
    }
    if (auto* s = Owner()->GetScene()) {
        // Roots() leaves out destroyed objects, so a root's index counts living roots only, while
        // a child's index counts the whole list.
        auto roots = s->Roots();
        for (std::size_t i = 0; i < roots.size(); ++i)
            if (roots[i] == Owner()) return static_cast<int>(i);
    }
    return 0;
}

void Transform::SetChildIndex(int index) {
    // Roots cannot be reordered this way; the call does nothing for them.
    if (!_parent) return;
    auto& list = _parent->_children;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == Owner(); });
    if (it == list.end()) return;
    auto keep = *it;
    list.erase(it);
    // Clamped after the removal, when the list is one shorter. Moving A in [A, B, C] to 5 leaves
    // [B, C], clamps to 2 and gives [B, C, A].
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, keep);
}

// A transform counts as a child of itself, which SetParent relies on to refuse an object as its
// own parent. A null argument gives false.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == other) return true;
    return false;
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

std::string Transform::Path() const {
    std::string path = Owner()->GetName();
    // Each ancestor is put in front, so the result runs from the root down, as in
    // "Root/Panel/Button".
    for (const Transform* t = _parent; t; t = t->_parent) path = t->Owner()->GetName() + "/" + path;
    return path;
}

Matrix4 Transform::LocalMatrix() const { return Matrix4::TRS(LocalPosition(), _localRotation, _localScale); }

Matrix4 Transform::LocalToWorld() const {
    Matrix4 m = LocalMatrix();
    // Ancestors multiply from the left, so a point is transformed by the innermost matrix first
    // and by the root's last.
    for (const Transform* t = _parent; t; t = t->_parent) m = t->LocalMatrix() * m;
    return m;
}

Vector3 Transform::Position() const {
    // The local position is already in the parent's space, so the object's own rotation and scale
    // play no part.
    return _parent ? _parent->LocalToWorld().ApplyToPoint(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(Vector3 world) {
    SetLocalPosition(_parent ? _parent->WorldToLocal().ApplyToPoint(world) : world);
}

Quaternion Transform::Rotation() const {
    Quaternion q = _localRotation;
    for (const Transform* t = _parent; t; t = t->_parent) q = t->_localRotation * q;
    return q;
}

void Transform::SetRotation(Quaternion world) {
    // Undoes the parent's rotation from the left, so that Rotation(), which multiplies the parent
    // on the left, gives world again.
    _localRotation = _parent ? _parent->Rotation().Inverse() * world : world;
}

Vector3 Transform::WorldScale() const {
    Vector3 s = _localScale;
    // A product per axis that takes no account of rotations between the levels.
    for (const Transform* t = _parent; t; t = t->_parent) s = Vector3::Scale(s, t->_localScale);
    return s;
}

// Links a subtree without sending activity notices. The child must not be listed under another
// parent or as a scene root, since it is not taken out of there.
void Transform::AdoptChild(std::shared_ptr<SceneObject> child) {
    child->GetTransform()->_parent = this;
    SceneObject* self = Owner();
    std::function<void(SceneObject*)> follow = [&](SceneObject* g) {
        g->_scene = self->_scene;
        g->_isTemplate = self->_isTemplate;
        for (auto& c : g->GetTransform()->_children) follow(c.get());
    };
    follow(child.get());
    _children.push_back(std::move(child));
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
    // Covers a root being set to null as well, so it keeps its place among the roots.
    if (newParent == _parent) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    SceneObject* go = Owner();
    // Activity and world values are taken before the tree changes, because afterwards they would
    // be computed through the new parent.
    bool wasActive = go->IsActiveInTree();
    Vector3 worldPos = Position();
    Quaternion worldRot = Rotation();
    Vector3 worldScale = WorldScale();

    // Holds a share of the object while its old owner lets go; without it, erasing the entry could
    // destroy the object in the middle of the move.
    std::shared_ptr<SceneObject> keep;
    if (_parent) {
        auto& list = _parent->_children;
        auto it = std::find_if(list.begin(), list.end(), [go](auto& p) { return p.get() == go; });
        if (it != list.end()) {
            keep = *it;
            list.erase(it);
        }
    } else if (go->_scene) {
        keep = go->_scene->RemoveRoot(go);
    } else {
        keep = go->SharedFromThis<SceneObject>();
    }
    // Also covers an object that its parent's list or its scene did not contain.
    if (!keep) keep = go->SharedFromThis<SceneObject>();

    _parent = newParent;
    if (newParent) {
        newParent->_children.push_back(keep);
        go->_scene = newParent->Owner()->_scene;
        go->_isTemplate = newParent->Owner()->_isTemplate;
    } else {
        // A detached object stays in the scene it was in; only one without a scene goes to the
        // active scene.
        Scene* s = go->_scene ? go->_scene : World::Get().ActiveScene();
        go->_scene = s;
        s->AddRoot(keep);
    }
    // Children follow their new root's scene.
    std::function<void(SceneObject*)> follow = [&](SceneObject* g) {
        for (auto& c : g->GetTransform()->_children) {
            c->_scene = go->_scene;
            c->_isTemplate = go->_isTemplate;
            follow(c.get());
        }
    };
    follow(go);

    // Has to follow the relinking, as both setters convert through the new _parent.
    if (keepWorld) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 parentScale = newParent ? newParent->WorldScale() : Vector3::One();
        // A world scale of 6 under a parent scale of 2 gives 3. Under a parent scale of 0 no local
        // value could restore it, so the 6 is kept instead of dividing by zero.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        _localScale = {div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                       div(worldScale.z, parentScale.z)};
    }
    // The World is told last, when the tree is consistent again. A move between two active parents
    // sends nothing.
    bool nowActive = go->IsActiveInTree();
    if (!wasActive && nowActive) World::Get().OnBecameActive(go);
    if (wasActive && !nowActive) World::Get().OnBecameInactive(go);
}

}  // namespace engine
