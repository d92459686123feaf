/*
 * Creates scene objects, finds them by name, works out whether they are active and manages their
 * components. A new object gets its transform first, is then placed as a root of the creation
 * scene and only after that moves under its parent. Activity is not stored but computed from the
 * object's own switch, its scene and its ancestors. SetActive therefore compares the answer before
 * and after a change and tells the World only when it differs.
 */
#include "engine/object/SceneObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/object/AnchoredTransform.h"
#include "engine/object/Scene.h"
#include "engine/object/World.h"

namespace engine {

RINGLET_DEFINE_TYPE(SceneObject, "engine.SceneObject") {}

SceneObject::SceneObject() { SetName("Object"); }

namespace {
Ref<SceneObject> Make(const std::string& name, Transform* parent, bool rect) {
    auto go = std::make_shared<SceneObject>();
    go->SetName(name);
    // The transform has to be there before AddRoot, which walks the children through
    // GetTransform().
    if (rect) go->AttachComponent(std::make_shared<AnchoredTransform>(), false);
    else go->AttachComponent(std::make_shared<Transform>(), false);
    SceneObject* raw = go.get();
    // Place it inactive in the hierarchy first so its creation hooks run once it is placed.
    World::Get().CreationScene()->AddRoot(go);
    // With keepWorld false the local values stay as they are and are now read relative to the
    // parent. The move also takes the object from the creation scene into the parent's scene.
    if (parent) raw->GetTransform()->SetParent(parent, false);
    return raw;
}
}  // namespace

Ref<SceneObject> SceneObject::Create(const std::string& name) { return Make(name, nullptr, false); }
Ref<SceneObject> SceneObject::Create(const std::string& name, Transform* parent) { return Make(name, parent, false); }
Ref<SceneObject> SceneObject::CreateUI(const std::string& name, Transform* parent) { return Make(name, parent, true); }

SceneObject* SceneObject::Find(const std::string& name) {
    // Depth first, a parent before its children. An inactive object ends its branch, since nothing
    // below it can be active.
    std::function<SceneObject*(SceneObject*)> walk = [&](SceneObject* go) -> SceneObject* {
        if (!go->IsActiveInTree()) return nullptr;
        if (go->GetName() == name) return go;
        for (auto& c : go->GetTransform()->ChildObjects())
            if (auto* f = walk(c.get())) return f;
        return nullptr;
    };
    auto scenes = World::Get().LoadedScenes();
    // The persistent scene is searched last, so a match in a loaded scene wins over one of the
    // same name there.
    scenes.push_back(World::Get().PersistentScene());
    for (Scene* s : scenes)
        for (SceneObject* root : s->Roots())
            if (auto* f = walk(root)) return f;
    return nullptr;
}

bool SceneObject::IsActiveInTree() const {
    // An object without a scene counts as inactive, and so does each object of a scene that has
    // not activated yet.
    if (!_activeSelf || _isTemplate || !_scene || !_scene->IsActivated() || IsDestroyed()) return false;
    Transform* p = _transform ? _transform->Parent() : nullptr;
    // The parent asks its own parent in turn, so one inactive ancestor makes the whole branch
    // below it inactive.
    return p ? p->Owner()->IsActiveInTree() : true;
}

void SceneObject::SetActive(bool value) {
    if (_activeSelf == value) return;
    bool was = IsActiveInTree();
    _activeSelf = value;
    bool now = IsActiveInTree();
    // Under an inactive parent both answers are false: the switch changes, but the World hears
    // nothing until the ancestors let the object become active.
    if (!was && now) World::Get().OnBecameActive(this);
    if (was && !now) World::Get().OnBecameInactive(this);
}

Scene* SceneObject::GetScene() const { return _scene; }
bool SceneObject::IsTemplate() const { return _isTemplate; }

Component* SceneObject::AddComponent(const TypeInfo& type) {
    // The type needs a factory and must derive from Component; the second condition is what makes
    // the static cast below valid.
    if (!type.create || !type.IsA(Component::StaticType())) {
        Log::Error("Cannot add a component of type " + type.fullName, this);
        return nullptr;
    }
    auto c = std::static_pointer_cast<Component>(type.create());
    Component* raw = c.get();
    AttachComponent(std::move(c));
    return raw;
}

void SceneObject::AttachComponent(std::shared_ptr<Component> c, bool runHooks) {
    // The owner is set before any hook can run, because component code reaches its object through
    // it.
    c->_owner = this;
    // The first transform goes to the front of the list and becomes _transform, and its hooks are
    // not run here even if runHooks is set. A later transform is handled like an ordinary
    // component.
    if (auto* t = dynamic_cast<Transform*>(c.get()); t && !_transform) {
        _transform = t;
        _components.insert(_components.begin(), c);
        return;
    }
    // The pointer is taken now because c is empty after the move.
    Component* raw = c.get();
    _components.push_back(std::move(c));
    if (runHooks && IsActiveInTree()) World::Get().AttachedToActive(raw);
}

void SceneObject::DetachComponent(Component* c) {
    // Only this object's share is dropped and no hook runs here; a component that is not in the
    // list is ignored.
    auto it = std::find_if(_components.begin(), _components.end(), [c](auto& p) { return p.get() == c; });
    if (it != _components.end()) _components.erase(it);
}

}  // namespace engine
