#include "engine/object/Transform.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/World.h"

namespace engine {

RINGLET_DEFINE_TYPE(Transform, "engine.Transform") {
    type.Field("m_LocalPosition", &Transform::_localPosition);
    type.Field("m_LocalRotation", &Transform::_localRotation);
    type.Field("m_LocalScale", &Transform::_localScale);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return _children[static_cast<std::size_t>(index)]->transform();
}

Transform* Transform::Find(const std::string& path) const {
    const Transform* at = this;
    for (const auto& part : Text::Split(path, '/')) {
        const Transform* next = nullptr;
        for (auto& c : at->_children)
            if (c->name() == part) {
                next = c->transform();
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Transform*>(at);
}

int Transform::GetSiblingIndex() const {
    if (_parent) {
        auto& list = _parent->_children;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].get() == gameObject()) return static_cast<int>(i);
        return 0;
    }
    if (auto* s = gameObject()->scene()) {
        auto roots = s->GetRootGameObjects();
        for (std::size_t i = 0; i < roots.size(); ++i)
            if (roots[i] == gameObject()) return static_cast<int>(i);
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& list = _parent->_children;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == gameObject(); });
    if (it == list.end()) return;
    auto keep = *it;
    list.erase(it);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, keep);
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == other) return true;
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

std::string Transform::Path() const {
    std::string path = gameObject()->name();
    for (const Transform* t = _parent; t; t = t->_parent) path = t->gameObject()->name() + "/" + path;
    return path;
}

Matrix4x4 Transform::LocalMatrix() const { return Matrix4x4::TRS(localPosition(), _localRotation, _localScale); }

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 m = LocalMatrix();
    for (const Transform* t = _parent; t; t = t->_parent) m = t->LocalMatrix() * m;
    return m;
}

Vector3 Transform::position() const {
    return _parent ? _parent->localToWorldMatrix().MultiplyPoint(localPosition()) : localPosition();
}

void Transform::position(Vector3 world) {
    localPosition(_parent ? _parent->worldToLocalMatrix().MultiplyPoint(world) : world);
}

Quaternion Transform::rotation() const {
    Quaternion q = _localRotation;
    for (const Transform* t = _parent; t; t = t->_parent) q = t->_localRotation * q;
    return q;
}

void Transform::rotation(Quaternion world) {
    _localRotation = _parent ? _parent->rotation().Inverse() * world : world;
}

Vector3 Transform::lossyScale() const {
    Vector3 s = _localScale;
    for (const Transform* t = _parent; t; t = t->_parent) s = Vector3::Scale(s, t->_localScale);
    return s;
}

void Transform::AdoptChild(std::shared_ptr<GameObject> child) {
    child->transform()->_parent = this;
    GameObject* self = gameObject();
    std::function<void(GameObject*)> follow = [&](GameObject* g) {
        g->_scene = self->_scene;
        g->_isTemplate = self->_isTemplate;
        for (auto& c : g->transform()->_children) follow(c.get());
    };
    follow(child.get());
    _children.push_back(std::move(child));
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
    if (newParent == _parent) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    GameObject* go = gameObject();
    bool wasActive = go->activeInHierarchy();
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();

    std::shared_ptr<GameObject> keep;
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
        keep = go->SharedFromThis<GameObject>();
    }
    if (!keep) keep = go->SharedFromThis<GameObject>();

    _parent = newParent;
    if (newParent) {
        newParent->_children.push_back(keep);
        go->_scene = newParent->gameObject()->_scene;
        go->_isTemplate = newParent->gameObject()->_isTemplate;
    } else {
        Scene* s = go->_scene ? go->_scene : World::Get().ActiveScene();
        go->_scene = s;
        s->AddRoot(keep);
    }
    // Children follow their new root's scene.
    std::function<void(GameObject*)> follow = [&](GameObject* g) {
        for (auto& c : g->transform()->_children) {
            c->_scene = go->_scene;
            c->_isTemplate = go->_isTemplate;
            follow(c.get());
        }
    };
    follow(go);

    if (keepWorld) {
        position(worldPos);
        rotation(worldRot);
        Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3::One();
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        _localScale = {div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                       div(worldScale.z, parentScale.z)};
    }
    bool nowActive = go->activeInHierarchy();
    if (!wasActive && nowActive) World::Get().OnBecameActive(go);
    if (wasActive && !nowActive) World::Get().OnBecameInactive(go);
}

}  // namespace engine
