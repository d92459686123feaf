/*
 * Ends the life of scene objects, components and assets. Destroy only queues a request;
 * ProcessDestroys drains the queue into DestroyNow, which picks the routine by kind. Hooks run
 * while the target still reads as alive; then it is marked destroyed and taken out of its owner's
 * list.
 */
#include "engine/object/World.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/object/CallHook.h"
#include "engine/object/DataAsset.h"

namespace engine {

void World::Destroy(Object* obj, float delay) {
    if (!obj || !obj->IsAlive()) return;
    // A delay of zero or less goes straight to the queue. With 0.5 and steps of 0.2 the remainder
    // runs 0.3, 0.1, -0.1, so the third step queues it.
    if (delay > 0) _delayedDestroy.push_back({Ref<Object>(obj), delay});
    else _pendingDestroy.emplace_back(obj);
}

void World::AdvanceDelayedDestroys(float gameDelta) {
    for (auto it = _delayedDestroy.begin(); it != _delayedDestroy.end();) {
        it->remaining -= gameDelta;
        // An entry whose target has died in the meantime is dropped without being queued.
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
        // The batch is moved out because hooks may call Destroy and grow the queue during the
        // walk. Such requests are handled by the next pass of this same loop, and an object queued
        // twice reads as none the second time.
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
    // Keeps the object in memory once Detach drops the owner's pointer, until ReleaseDestroyed
    // runs.
    _graveyard.push_back(keep);
    // Disable hooks for the whole subtree come before the OnDestroy calls below.
    if (go->IsActiveInTree()) OnBecameInactive(go);
    // Gathered after the disable hooks, so changes they make to the hierarchy are taken into
    // account.
    std::vector<SceneObject*> objects;
    CollectSubtree(go, objects);
    for (SceneObject* g : objects)
        for (auto& c : g->Components()) {
            auto* b = dynamic_cast<LifecycleComponent*>(c.get());
            if (!b || !b->IsAlive()) continue;
            if (b->_inEnabledSet) RemoveFromEnabled(b);  // a hook above may have re-enabled it
            CallHook(b, "routines", [b] { b->OnBeforeDestroyInternal(); });
            // A component that never had OnCreate gets no OnDestroy.
            if (b->_created) CallHook(b, "OnDestroy", [b] { b->OnDestroy(); });
        }
    // Marking waits for a second loop so that an OnDestroy hook can still reach other objects of
    // the subtree.
    for (SceneObject* g : objects) {
        for (auto& c : g->Components()) {
            c->MarkDestroyed();
            // The update buckets hold bare pointers, so a component enabled again by a late hook
            // must leave them here.
            if (auto* b = dynamic_cast<LifecycleComponent*>(c.get()); b && b->_inEnabledSet) RemoveFromEnabled(b);
        }
        g->MarkDestroyed();
    }
    // Only the top object is cut loose; its descendants stay attached beneath it.
    Detach(go);
}

void World::Detach(SceneObject* go) {
    Transform* t = go->GetTransform();
    // The parent is tested first, so a child inside a template leaves its parent's list and
    // _templates is not touched.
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
    // Refused because subtree walks use GetTransform() without a null test.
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
    // Keeps the asset in memory past the erase below. Assets do not enter _graveyard, so one with
    // no other owner is freed on return.
    auto keep = a->SharedFromThis<DataAsset>();
    if (a->_enabled) {
        // Cleared before the hook, so a nested destroy of the same asset does not run OnDisable
        // again.
        a->_enabled = false;
        CallHook(a, "OnDisable", [a] { a->OnDisable(); });
    }
    CallHook(a, "OnDestroy", [a] { a->OnDestroy(); });
    a->MarkDestroyed();
    _assets.erase(std::remove_if(_assets.begin(), _assets.end(), [a](auto& p) { return p.get() == a; }), _assets.end());
}

}  // namespace engine
