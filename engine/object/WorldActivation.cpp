/*
 * Runs the creation, enable and disable hooks as objects and components turn active or inactive.
 * Subtree changes first gather the components, then call hooks through Refs, because a hook may
 * destroy or switch off those still waiting. _created lets OnCreate run once, and _inEnabledSet
 * keeps OnEnable and OnDisable paired.
 */
#include "engine/object/World.h"

#include <functional>

#include "engine/object/CallHook.h"

namespace engine {

void World::CollectActive(SceneObject* go, std::vector<Component*>& out) const {
    // An inactive object ends the walk of its branch, since nothing beneath it can be active in
    // the tree.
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
    // Lower execution order comes first, and ties keep hierarchy order: A, B, C with orders 0,
    // -10, 0 are created as B, A, C.
    std::stable_sort(toCreate.begin(), toCreate.end(), [](Component* a, Component* b) {
        return a->GetType().ExecutionOrder() < b->GetType().ExecutionOrder();
    });
    std::vector<Ref<Component>> awakeRefs(toCreate.begin(), toCreate.end());
    for (auto& r : awakeRefs) {
        Component* c = r.Get();
        // Checked again because an earlier OnCreate may have destroyed, created or deactivated
        // this one. A component skipped as inactive stays uncreated until a later activation.
        if (!c || c->_created || !c->Owner()->IsActiveInTree()) continue;
        // Set before the hook, so an activation started inside OnCreate does not create the
        // component twice.
        c->_created = true;
        if (auto* b = dynamic_cast<LifecycleComponent*>(c)) CallHook(b, "OnCreate", [b] { b->OnCreate(); });
    }
    // This pass follows hierarchy order, not execution order, and also takes in components created
    // in an earlier activation.
    for (auto& r : refs) {
        auto* b = dynamic_cast<LifecycleComponent*>(r.Get());
        if (!b || !b->_created || !b->_enabled || b->_inEnabledSet || !b->Owner()->IsActiveInTree()) continue;
        // Joins the set before the hook runs, so a component that disables itself in OnEnable is
        // found there and gets its OnDisable.
        AddToEnabled(b);
        CallHook(b, "OnEnable", [b] { b->OnEnable(); });
    }
}

void World::OnBecameInactive(SceneObject* root) {
    // Every object of the subtree that was active before: the root and the descendants whose
    // own switch is on.
    std::vector<LifecycleComponent*> affected;
    // Goes by each child's own switch, because IsActiveInTree may already answer false for the
    // whole subtree.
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
        // Disabled components are told as well, so this does not depend on _inEnabledSet.
        if (b->_created) CallHook(b, "routines", [b] { b->OnObjectDeactivated(); });
        if (b->_inEnabledSet) {
            RemoveFromEnabled(b);
            CallHook(b, "OnDisable", [b] { b->OnDisable(); });
        }
    }
}

void World::AttachedToActive(Component* c) {
    // OnCreate may destroy the component; the Ref then reads as none and the enable step is
    // skipped.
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
    // A component that is uncreated or on an inactive object only keeps its flag; a later
    // activation acts on it.
    if (b->_enabled && !b->_inEnabledSet && b->_created && b->Owner()->IsActiveInTree()) {
        AddToEnabled(b);
        CallHook(b, "OnEnable", [b] { b->OnEnable(); });
    } else if (!b->_enabled && b->_inEnabledSet) {
        RemoveFromEnabled(b);
        CallHook(b, "OnDisable", [b] { b->OnDisable(); });
    }
}

}  // namespace engine
