/*
 * Builds game objects, tracks whether they are active and holds their components. Creation gives
 * an object its transform, puts it in the world's creation scene and then moves it under its
 * parent. Being active depends on the object's own flag, its scene and its whole parent chain. The
 * world is told when that combined state flips or a component joins an active object, and the
 * lifecycle hooks follow from there.
 */
#include "engine/object/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Scene.h"
#include "engine/object/World.h"

namespace engine {

RINGLET_DEFINE_TYPE(GameObject, "engine.GameObject") {}

GameObject::GameObject() { name("New Game Object"); }

namespace {
// The transform is attached before the object enters the scene, because placing it under a parent
// goes through transform().
Ref<GameObject> Make(const std::string& name, Transform* parent, bool rect) {
    auto go = std::make_shared<GameObject>();
    go->name(name);
    if (rect) go->AttachComponent(std::make_shared<RectTransform>(), false);
    else go->AttachComponent(std::make_shared<Transform>(), false);
    GameObject* raw = go.get();
    // Place it inactive in the hierarchy first so its creation hooks run once it is placed.
    World::Get().CreationScene()->AddRoot(go);
    if (parent) raw->transform()->SetParent(parent, false);
    return raw;
}
}  // namespace

Ref<GameObject> GameObject::Create(const std::string& name) { return Make(name, nullptr, false); }
Ref<GameObject> GameObject::Create(const std::string& name, Transform* parent) { return Make(name, parent, false); }
Ref<GameObject> GameObject::CreateUI(const std::string& name, Transform* parent) { return Make(name, parent, true); }

// Walks depth first, testing a parent before its children, so the first match in hierarchy order
// wins. An inactive object ends its branch, so nothing below it is found. The scene kept across
// loads comes last.
GameObject* GameObject::Find(const std::string& name) {
    std::function<GameObject*(GameObject*)> walk = [&](GameObject* go) -> GameObject* {
        if (!go->activeInHierarchy()) return nullptr;
        if (go->name() == name) return go;
        for (auto& c : go->transform()->ChildObjects())
            if (auto* f = walk(c.get())) return f;
        return nullptr;
    };
    auto scenes = World::Get().LoadedScenes();
    scenes.push_back(World::Get().DontDestroyScene());
    for (Scene* s : scenes)
        for (GameObject* root : s->GetRootGameObjects())
            if (auto* f = walk(root)) return f;
    return nullptr;
}

// Climbs the parents recursively, and one failing ancestor makes the whole branch inactive. An
// object without a parent, or without a transform yet, answers for itself.
bool GameObject::activeInHierarchy() const {
    if (!_activeSelf || _isTemplate || !_scene || !_scene->IsActivated() || IsDestroyed()) return false;
    Transform* p = _transform ? _transform->parent() : nullptr;
    return p ? p->gameObject()->activeInHierarchy() : true;
}

// The combined state is read before and after the flag changes, so only a real flip is reported.
// Under an inactive parent, SetActive(true) stores the flag, but both reads give false and no call
// is made.
void GameObject::SetActive(bool value) {
    if (_activeSelf == value) return;
    bool was = activeInHierarchy();
    _activeSelf = value;
    bool now = activeInHierarchy();
    if (!was && now) World::Get().OnBecameActive(this);
    if (was && !now) World::Get().OnBecameInactive(this);
}

Scene* GameObject::scene() const { return _scene; }
bool GameObject::IsTemplate() const { return _isTemplate; }

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (!type.create || !type.IsA(Component::StaticType())) {
        Log::Error("Cannot add a component of type " + type.fullName, this);
        return nullptr;
    }
    auto c = std::static_pointer_cast<Component>(type.create());
    Component* raw = c.get();
    AttachComponent(std::move(c));
    return raw;
}

// The first transform goes to the front of the list, is remembered in _transform and runs no
// hooks. Other components keep the order they were added in.
void GameObject::AttachComponent(std::shared_ptr<Component> c, bool runHooks) {
    c->_gameObject = this;
    if (auto* t = dynamic_cast<Transform*>(c.get()); t && !_transform) {
        _transform = t;
        _components.insert(_components.begin(), c);
        return;
    }
    Component* raw = c.get();
    _components.push_back(std::move(c));
    if (runHooks && activeInHierarchy()) World::Get().AttachedToActive(raw);
}

void GameObject::DetachComponent(Component* c) {
    auto it = std::find_if(_components.begin(), _components.end(), [c](auto& p) { return p.get() == c; });
    if (it != _components.end()) _components.erase(it);
}

}  // namespace engine
