/*
 * Runs the lifecycle hooks of components and assets through CallHook. The update passes walk the
 * live buckets with _iterating raised, so a component removed by a hook leaves a null slot and no
 * slot moves until the outermost walk ends. They skip components not yet marked started, so
 * RunStarts must come first for a new component to be updated in the same frame. Pause, focus and
 * quit walk a copied list of Refs instead.
 */
#include "engine/object/World.h"

#include "engine/object/CallHook.h"
#include "engine/object/DataAsset.h"

namespace engine {

template <class F>
void World::ForEachEnabled(F fn) {
    ++_iterating;
    for (std::size_t bi = 0; bi < _buckets.size(); ++bi) {
        // The count is taken before the bucket's first hook, so a component that a hook appends to
        // this bucket lies beyond the walk.
        std::size_t n = _buckets[bi].items.size();
        for (std::size_t i = 0; i < n && i < _buckets[bi].items.size(); ++i) {
            LifecycleComponent* b = _buckets[bi].items[i];
            if (b) fn(b);
        }
    }
    --_iterating;
    Compact();
}

void World::RunStarts() {
    // Only entries queued before this call are handled: with 3 queued and a Start that enables a
    // fourth component, the erase below leaves the fourth for the next call.
    std::size_t n = _pendingStarts.size();
    for (std::size_t i = 0; i < n; ++i) {
        LifecycleComponent* b = _pendingStarts[i].Get();
        if (!b) continue;
        _pendingStarts[i] = nullptr;
        // Cleared even if the component is now disabled and its Start is skipped, so that
        // AddToEnabled can queue it again.
        b->_startPending = false;
        if (b->IsAlive() && b->_inEnabledSet && !b->_started) {
            // Set before the hook, so a Start that disables and re-enables its own component is
            // not queued again.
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

void World::SendPause(bool paused) {
    auto list = EnabledComponents();
    // A hook may destroy or disable components later in the list: the Ref of a destroyed one
    // answers null, and _inEnabledSet filters out the disabled ones.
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

void World::SendViewChange(SceneObject* go, bool inView) {
    if (!go || !go->IsAlive() || !go->IsActiveInTree()) return;
    auto components = go->Components();  // held, so a hook may destroy another component
    for (auto& c : components) {
        auto* b = dynamic_cast<LifecycleComponent*>(c.get());
        if (!b || !b->IsAlive() || !b->_inEnabledSet) continue;
        if (inView) CallHook(b, "OnInView", [b] { b->OnInView(); });
        else CallHook(b, "OnOutOfView", [b] { b->OnOutOfView(); });
    }
}

void World::Quit() {
    if (_quitting) return;
    _quitting = true;
    auto list = EnabledComponents();
    std::vector<Ref<LifecycleComponent>> refs(list.begin(), list.end());
    // Quit hooks run before anything is destroyed. Unlike pause, a component that an earlier quit
    // hook disabled is still told.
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
        for (SceneObject* root : s->Roots()) CollectSubtree(root, objects);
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

}  // namespace engine
