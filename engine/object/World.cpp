#include "engine/object/World.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/object/DataAsset.h"

namespace engine {
namespace {

std::unique_ptr<World>& Instance() {
    static std::unique_ptr<World> w;
    return w;
}

// Calls one lifecycle hook; an exception stops here, is logged, and the frame goes on.
std::string Describe(const Object* obj) { return obj ? " of " + obj->ToString() : std::string(); }

template <class F>
inline void CallHook(const Object* obj, const char* hook, F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in ") + hook + Describe(obj) + ": " + e.what(), obj);
    } catch (...) {
        Log::Error(std::string("Exception in ") + hook + Describe(obj), obj);
    }
}

void CollectAll(SceneObject* go, std::vector<SceneObject*>& objects) {
    objects.push_back(go);
    for (auto& c : go->GetTransform()->ChildObjects()) CollectAll(c.get(), objects);
}

}  // namespace

World::World() { _persistent = std::make_shared<Scene>(_nextHandle++, "Persistent", -1); }

World& World::Get() {
    auto& w = Instance();
    if (!w) w.reset(new World());
    return *w;
}

void World::Reset() {
    auto& w = Instance();
    if (!w) return;
    // Everything the old world held reads as destroyed; no hooks run.
    std::function<void(SceneObject*)> mark = [&](SceneObject* go) {
        for (auto& c : go->Components()) c->MarkDestroyed();
        go->MarkDestroyed();
        for (auto& c : go->GetTransform()->ChildObjects()) mark(c.get());
    };
    for (auto& s : w->_scenes)
        for (auto& r : s->_roots) mark(r.get());
    for (auto& r : w->_persistent->_roots) mark(r.get());
    for (auto& t : w->_templates) mark(t.get());
    for (auto& a : w->_assets) a->MarkDestroyed();
    w.reset();
}

void World::Guard(const Object* context, const char* hook, const std::function<void()>& fn) {
    CallHook(context, hook, fn);
}

// ---- Scenes ----

Scene* World::CreateScene(const std::string& name, int buildIndex, bool activated) {
    auto s = std::make_shared<Scene>(_nextHandle++, name, buildIndex);
    s->_activated = activated;
    _scenes.push_back(s);
    if (!_active) _active = s.get();
    return s.get();
}

Scene* World::ActiveScene() {
    if (!_active) _active = CreateScene("Untitled");
    return _active;
}

bool World::SetActiveScene(Scene* scene) {
    if (!scene || !scene->IsLoaded() || scene == _persistent.get()) return false;
    _active = scene;
    return true;
}

Scene* World::DontDestroyScene() { return _persistent.get(); }

Scene* World::FindScene(int handle) const {
    if (_persistent->GetHandle() == handle) return _persistent.get();
    for (auto& s : _scenes)
        if (s->GetHandle() == handle) return s.get();
    return nullptr;
}

Scene* World::FindSceneByName(const std::string& name) const {
    for (auto& s : _scenes)
        if (s->GetName() == name) return s.get();
    return nullptr;
}

std::vector<Scene*> World::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : _scenes) out.push_back(s.get());
    return out;
}

void World::ActivateScene(Scene* scene) {
    if (!scene || scene->_activated) return;
    scene->_activated = true;
    // One batch: every creation hook of the scene before any enable hook.
    ActivateBatch(scene->Roots());
}

void World::UnloadScene(Scene* scene) {
    if (!scene || scene == _persistent.get()) return;
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [scene](auto& p) { return p.get() == scene; });
    if (it == _scenes.end()) return;
    auto keep = *it;
    for (SceneObject* root : scene->Roots()) DestroySceneObject(root);
    keep->_loaded = false;
    if (_creationScene == scene) _creationScene = nullptr;
    _scenes.erase(std::find(_scenes.begin(), _scenes.end(), keep));
    if (_active == scene) _active = _scenes.empty() ? nullptr : _scenes.front().get();
}

// ---- Activation ----

void World::CollectActive(SceneObject* go, std::vector<Component*>& out) const {
    if (!go->IsActiveInTree()) return;
    for (auto& c : go->Components())
        if (c->IsAlive()) out.push_back(c.get());
    for (auto& child : go->GetTransform()->ChildObjects()) CollectActive(child.get(), out);
}

void World::OnBecameActive(SceneObject* root) { ActivateBatch({root}); }

void World::ActivateBatch(const std::vector<SceneObject*>& roots) {
    std::vector<Component*> comps;
    for (SceneObject* root : roots) CollectActive(root, comps);
    std::vector<Ref<Component>> refs(comps.begin(), comps.end());
    std::vector<Component*> toCreate;
    for (auto* c : comps)
        if (!c->_created) toCreate.push_back(c);
    std::stable_sort(toCreate.begin(), toCreate.end(), [](Component* a, Component* b) {
        return a->GetType().ExecutionOrder() < b->GetType().ExecutionOrder();
    });
    std::vector<Ref<Component>> awakeRefs(toCreate.begin(), toCreate.end());
    for (auto& r : awakeRefs) {
        Component* c = r.Get();
        if (!c || c->_created || !c->Owner()->IsActiveInTree()) continue;
        c->_created = true;
        if (auto* b = dynamic_cast<LifecycleComponent*>(c)) CallHook(b, "OnCreate", [b] { b->OnCreate(); });
    }
    for (auto& r : refs) {
        auto* b = dynamic_cast<LifecycleComponent*>(r.Get());
        if (!b || !b->_created || !b->_enabled || b->_inEnabledSet || !b->Owner()->IsActiveInTree()) continue;
        AddToEnabled(b);
        CallHook(b, "OnEnable", [b] { b->OnEnable(); });
    }
}

void World::OnBecameInactive(SceneObject* root) {
    // Every object of the subtree that was active before: the root and the descendants whose
    // own switch is on.
    std::vector<LifecycleComponent*> affected;
    std::function<void(SceneObject*)> walk = [&](SceneObject* go) {
        for (auto& c : go->Components())
            if (auto* b = dynamic_cast<LifecycleComponent*>(c.get()); b && b->IsAlive()) affected.push_back(b);
        for (auto& child : go->GetTransform()->ChildObjects())
            if (child->IsActiveSelf()) walk(child.get());
    };
    walk(root);
    std::vector<Ref<LifecycleComponent>> refs(affected.begin(), affected.end());
    for (auto& r : refs) {
        LifecycleComponent* b = r.Get();
        if (!b) continue;
        if (b->_created) CallHook(b, "routines", [b] { b->OnObjectDeactivated(); });
        if (b->_inEnabledSet) {
            RemoveFromEnabled(b);
            CallHook(b, "OnDisable", [b] { b->OnDisable(); });
        }
    }
}

void World::AttachedToActive(Component* c) {
    Ref<Component> r(c);
    if (!c->_created) {
        c->_created = true;
        if (auto* b = dynamic_cast<LifecycleComponent*>(c)) CallHook(b, "OnCreate", [b] { b->OnCreate(); });
    }
    auto* b = dynamic_cast<LifecycleComponent*>(r.Get());
    if (b && b->_enabled && !b->_inEnabledSet && b->Owner()->IsActiveInTree()) {
        AddToEnabled(b);
        CallHook(b, "OnEnable", [b] { b->OnEnable(); });
    }
}

void World::OnEnabledChanged(LifecycleComponent* b) {
    if (b->_enabled && !b->_inEnabledSet && b->_created && b->Owner()->IsActiveInTree()) {
        AddToEnabled(b);
        CallHook(b, "OnEnable", [b] { b->OnEnable(); });
    } else if (!b->_enabled && b->_inEnabledSet) {
        RemoveFromEnabled(b);
        CallHook(b, "OnDisable", [b] { b->OnDisable(); });
    }
}

void World::AddToEnabled(LifecycleComponent* b) {
    b->_inEnabledSet = true;
    int priority = b->GetType().ExecutionOrder();
    auto it = std::find_if(_buckets.begin(), _buckets.end(), [&](auto& bk) { return bk.priority >= priority; });
    if (it == _buckets.end() || it->priority != priority) {
        // A new priority: bucket positions shift, so refresh every slot's bucket number.
        it = _buckets.insert(it, Bucket{priority, {}, 0});
        for (int bi = 0; bi < static_cast<int>(_buckets.size()); ++bi)
            for (auto* x : _buckets[bi].items)
                if (x) x->_slotBucket = bi;
    }
    b->_slotBucket = static_cast<int>(it - _buckets.begin());
    b->_slotIndex = static_cast<std::int64_t>(it->items.size());
    b->_order = _nextOrder++;
    it->items.push_back(b);
    if (!b->_started && !b->_startPending) {
        b->_startPending = true;
        _pendingStarts.emplace_back(b);
    }
}

void World::RemoveFromEnabled(LifecycleComponent* b) {
    b->_inEnabledSet = false;
    if (b->_slotBucket >= 0 && b->_slotBucket < static_cast<int>(_buckets.size())) {
        auto& bk = _buckets[static_cast<std::size_t>(b->_slotBucket)];
        if (b->_slotIndex >= 0 && b->_slotIndex < static_cast<std::int64_t>(bk.items.size()) &&
            bk.items[static_cast<std::size_t>(b->_slotIndex)] == b) {
            bk.items[static_cast<std::size_t>(b->_slotIndex)] = nullptr;
            ++bk.tombstones;
        }
    }
    b->_slotBucket = -1;
    b->_slotIndex = -1;
    Compact();
}

void World::Compact() {
    if (_iterating > 0) return;
    for (int bi = 0; bi < static_cast<int>(_buckets.size()); ++bi) {
        auto& bk = _buckets[static_cast<std::size_t>(bi)];
        if (bk.tombstones == 0) continue;
        std::vector<LifecycleComponent*> kept;
        kept.reserve(bk.items.size() - static_cast<std::size_t>(bk.tombstones));
        for (auto* x : bk.items)
            if (x) {
                x->_slotBucket = bi;
                x->_slotIndex = static_cast<std::int64_t>(kept.size());
                kept.push_back(x);
            }
        bk.items.swap(kept);
        bk.tombstones = 0;
    }
}

template <class F>
void World::ForEachEnabled(F fn) {
    ++_iterating;
    for (std::size_t bi = 0; bi < _buckets.size(); ++bi) {
        std::size_t n = _buckets[bi].items.size();
        for (std::size_t i = 0; i < n && i < _buckets[bi].items.size(); ++i) {
            LifecycleComponent* b = _buckets[bi].items[i];
            if (b) fn(b);
        }
    }
    --_iterating;
    Compact();
}

// ---- Frame phases ----

void World::RunStarts() {
    std::size_t n = _pendingStarts.size();
    for (std::size_t i = 0; i < n; ++i) {
        LifecycleComponent* b = _pendingStarts[i].Get();
        if (!b) continue;
        _pendingStarts[i] = nullptr;
        b->_startPending = false;
        if (b->IsAlive() && b->_inEnabledSet && !b->_started) {
            b->_started = true;
            CallHook(b, "Start", [b] { b->Start(); });
        }
    }
    _pendingStarts.erase(_pendingStarts.begin(), _pendingStarts.begin() + static_cast<std::ptrdiff_t>(n));
}

void World::RunUpdates() {
    ForEachEnabled([](LifecycleComponent* b) {
        if (b->_started) CallHook(b, "Update", [b] { b->Update(); });
    });
}

void World::RunLateUpdates() {
    ForEachEnabled([](LifecycleComponent* b) {
        if (b->_started) CallHook(b, "OnLateUpdate", [b] { b->OnLateUpdate(); });
    });
}

void World::RunFixedSteps() {
    ForEachEnabled([](LifecycleComponent* b) {
        if (b->_started) CallHook(b, "OnFixedStep", [b] { b->OnFixedStep(); });
    });
}

std::vector<LifecycleComponent*> World::EnabledComponents() const {
    std::vector<LifecycleComponent*> out;
    for (auto& bk : _buckets)
        for (auto* b : bk.items)
            if (b) out.push_back(b);
    return out;
}

int World::EnabledCount() const { return static_cast<int>(EnabledComponents().size()); }

void World::SendPause(bool paused) {
    auto list = EnabledComponents();
    std::vector<Ref<LifecycleComponent>> refs(list.begin(), list.end());
    for (auto& r : refs)
        if (LifecycleComponent* b = r.Get(); b && b->_inEnabledSet)
            CallHook(b, "OnAppPause", [b, paused] { b->OnAppPause(paused); });
}

void World::SendFocus(bool focused) {
    auto list = EnabledComponents();
    std::vector<Ref<LifecycleComponent>> refs(list.begin(), list.end());
    for (auto& r : refs)
        if (LifecycleComponent* b = r.Get(); b && b->_inEnabledSet)
            CallHook(b, "OnAppFocus", [b, focused] { b->OnAppFocus(focused); });
}

void World::Quit() {
    if (_quitting) return;
    _quitting = true;
    auto list = EnabledComponents();
    std::vector<Ref<LifecycleComponent>> refs(list.begin(), list.end());
    for (auto& r : refs)
        if (LifecycleComponent* b = r.Get()) CallHook(b, "OnAppQuit", [b] { b->OnAppQuit(); });
    for (auto* s : LoadedScenes())
        for (SceneObject* root : s->Roots()) DestroySceneObject(root);
    for (SceneObject* root : _persistent->Roots()) DestroySceneObject(root);
    auto assets = _assets;
    for (auto& a : assets) DestroyAsset(a.get());
}

void World::RunValidate() {
    std::vector<SceneObject*> objects;
    for (auto* s : LoadedScenes())
        for (SceneObject* root : s->Roots()) CollectAll(root, objects);
    for (SceneObject* go : objects)
        for (auto& c : go->Components())
            if (auto* b = dynamic_cast<LifecycleComponent*>(c.get())) CallHook(b, "OnEdited", [b] { b->OnEdited(); });
    for (auto& a : _assets) {
        DataAsset* raw = a.get();
        CallHook(raw, "OnEdited", [raw] { raw->OnEdited(); });
    }
}

void World::RunReset(LifecycleComponent* b) {
    if (b) CallHook(b, "Reset", [b] { b->Reset(); });
}

// ---- Destruction ----

void World::Destroy(Object* obj, float delay) {
    if (!obj || !obj->IsAlive()) return;
    if (delay > 0) _delayedDestroy.push_back({Ref<Object>(obj), delay});
    else _pendingDestroy.emplace_back(obj);
}

void World::AdvanceDelayedDestroys(float deltaTime) {
    for (auto it = _delayedDestroy.begin(); it != _delayedDestroy.end();) {
        it->remaining -= deltaTime;
        if (it->remaining <= 0 || !it->target) {
            if (it->target) _pendingDestroy.push_back(it->target);
            it = _delayedDestroy.erase(it);
        } else {
            ++it;
        }
    }
}

void World::ProcessDestroys() {
    while (!_pendingDestroy.empty()) {
        auto batch = std::move(_pendingDestroy);
        _pendingDestroy.clear();
        for (auto& r : batch)
            if (Object* o = r.Get()) DestroyNow(o);
    }
}

void World::DestroyNow(Object* obj) {
    if (!obj || !obj->IsAlive()) return;
    if (auto* go = dynamic_cast<SceneObject*>(obj)) DestroySceneObject(go);
    else if (auto* c = dynamic_cast<Component*>(obj)) DestroyComponent(c);
    else if (auto* a = dynamic_cast<DataAsset*>(obj)) DestroyAsset(a);
    else obj->MarkDestroyed();
}

void World::DestroySceneObject(SceneObject* go) {
    if (!go->IsAlive()) return;
    auto keep = go->SharedFromThis<SceneObject>();
    _graveyard.push_back(keep);
    if (go->IsActiveInTree()) OnBecameInactive(go);
    std::vector<SceneObject*> objects;
    CollectAll(go, objects);
    for (SceneObject* g : objects)
        for (auto& c : g->Components()) {
            auto* b = dynamic_cast<LifecycleComponent*>(c.get());
            if (!b || !b->IsAlive()) continue;
            if (b->_inEnabledSet) RemoveFromEnabled(b);  // a hook above may have re-enabled it
            CallHook(b, "routines", [b] { b->OnBeforeDestroyInternal(); });
            if (b->_created) CallHook(b, "OnDestroy", [b] { b->OnDestroy(); });
        }
    for (SceneObject* g : objects) {
        for (auto& c : g->Components()) {
            c->MarkDestroyed();
            if (auto* b = dynamic_cast<LifecycleComponent*>(c.get()); b && b->_inEnabledSet) RemoveFromEnabled(b);
        }
        g->MarkDestroyed();
    }
    Detach(go);
}

void World::Detach(SceneObject* go) {
    Transform* t = go->GetTransform();
    if (t && t->_parent) {
        auto& list = t->_parent->_children;
        list.erase(std::remove_if(list.begin(), list.end(), [go](auto& p) { return p.get() == go; }), list.end());
        t->_parent = nullptr;
    } else if (go->_isTemplate) {
        _templates.erase(std::remove_if(_templates.begin(), _templates.end(), [go](auto& p) { return p.get() == go; }),
                         _templates.end());
    } else if (go->_scene) {
        go->_scene->RemoveRoot(go);
    }
}

void World::DestroyComponent(Component* c) {
    if (dynamic_cast<Transform*>(c)) {
        Log::Error("Can't destroy Transform component of '" + c->GetName() + "'.", c);
        return;
    }
    auto keep = c->SharedFromThis<Component>();
    _graveyard.push_back(keep);
    if (auto* b = dynamic_cast<LifecycleComponent*>(c)) {
        if (b->_inEnabledSet) {
            RemoveFromEnabled(b);
            CallHook(b, "OnDisable", [b] { b->OnDisable(); });
        }
        CallHook(b, "routines", [b] { b->OnBeforeDestroyInternal(); });
        if (b->_created) CallHook(b, "OnDestroy", [b] { b->OnDestroy(); });
        if (b->_inEnabledSet) RemoveFromEnabled(b);
    }
    c->MarkDestroyed();
    if (c->Owner()) c->Owner()->DetachComponent(c);
}

void World::DestroyAsset(DataAsset* a) {
    auto keep = a->SharedFromThis<DataAsset>();
    if (a->_enabled) {
        a->_enabled = false;
        CallHook(a, "OnDisable", [a] { a->OnDisable(); });
    }
    CallHook(a, "OnDestroy", [a] { a->OnDestroy(); });
    a->MarkDestroyed();
    _assets.erase(std::remove_if(_assets.begin(), _assets.end(), [a](auto& p) { return p.get() == a; }), _assets.end());
}

void World::KeepAcrossScenes(Object* obj) {
    SceneObject* go = dynamic_cast<SceneObject*>(obj);
    if (auto* c = dynamic_cast<Component*>(obj)) go = c->Owner();
    if (!go) return;
    go = go->GetTransform()->Root()->Owner();
    if (go->_scene == _persistent.get() || !go->_scene || go->_isTemplate) return;
    auto keep = go->_scene->RemoveRoot(go);
    if (keep) _persistent->AddRoot(keep);
}

// ---- Assets and templates ----

void World::AddAsset(std::shared_ptr<DataAsset> asset) { _assets.push_back(std::move(asset)); }

DataAsset* World::FindAsset(const std::string& name) const {
    for (auto& a : _assets)
        if (a->GetName() == name && a->IsAlive()) return a.get();
    return nullptr;
}

std::vector<DataAsset*> World::Assets() const {
    std::vector<DataAsset*> out;
    for (auto& a : _assets) out.push_back(a.get());
    return out;
}

SceneObject* World::AddTemplate(std::shared_ptr<SceneObject> root) {
    std::function<void(SceneObject*)> mark = [&](SceneObject* g) {
        g->_isTemplate = true;
        g->_scene = nullptr;
        for (auto& c : g->GetTransform()->ChildObjects()) mark(c.get());
    };
    mark(root.get());
    _templates.push_back(root);
    return root.get();
}

}  // namespace engine
