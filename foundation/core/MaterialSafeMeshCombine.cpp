/*
 * Collects the mesh sources under an object, has MaterialGroupCombine merge them into that
 * object's mesh, and then clears away what was merged. The outcome's list of combined sources
 * links the last two steps, so removal works from what was really merged and not from what was
 * collected.
 */
#include "foundation/core/MaterialSafeMeshCombine.h"

#include <algorithm>

#include "engine/object/Transform.h"
#include "engine/world/MeshDrawer.h"
#include "foundation/core/MaterialGroupCombine.h"

namespace MyLib::Utility {

engine::MeshSource* MaterialSafeMeshCombine::MeshCombine(engine::SceneObject* gameObject, bool destroyObjects, bool editor,
                                                         const std::vector<engine::SceneObject*>& ignore) {
    // A null object still goes through Combine, which logs the warning and answers no source.
    if (!gameObject) return MaterialGroupCombine::Combine(nullptr, {}, "MaterialSafeMeshCombine.MeshCombine").source;
    auto outcome = MaterialGroupCombine::Combine(gameObject, SourcesUnder(gameObject, ignore), "MaterialSafeMeshCombine.MeshCombine");
    // Only the sources in the result go: one that was left out would be lost with them.
    if (!editor) RemoveSources(gameObject, outcome.combined, destroyObjects);
    return outcome.source;
}

std::vector<engine::MeshSource*> MaterialSafeMeshCombine::SourcesUnder(engine::SceneObject* gameObject,
                                                                      const std::vector<engine::SceneObject*>& ignore) {
    std::vector<engine::MeshSource*> sources;
    for (engine::MeshSource* source : gameObject->FindAllInChildren<engine::MeshSource>()) {
        const engine::Transform* at = source->GetTransform();
        const bool ignored = std::any_of(ignore.begin(), ignore.end(), [&](engine::SceneObject* branch) {
            // Matches a source on a listed object itself as well as one below it; null entries
            // match nothing.
            return branch && (branch == source->Owner() || at->IsChildOf(branch->GetTransform()));
        });
        if (!ignored) sources.push_back(source);
    }
    return sources;
}

void MaterialSafeMeshCombine::RemoveSources(engine::SceneObject* gameObject, const std::vector<engine::MeshSource*>& combined,
                                            bool destroyObjects) {
    auto isSource = [&](engine::SceneObject* o) {
        return std::any_of(combined.begin(), combined.end(), [&](engine::MeshSource* s) { return s->Owner() == o; });
    };
    for (engine::MeshSource* source : combined) {
        engine::SceneObject* owner = source->Owner();
        // The target may be among the combined sources, but its mesh source now holds the result.
        if (owner == gameObject) continue;
        if (!destroyObjects) {
            engine::Object::Destroy(source->GetComponent<engine::MeshDrawer>());
            engine::Object::Destroy(source);
            continue;
        }
        // The children to save are collected first, because moving one changes the child list that
        // the loop counts through.
        std::vector<engine::Transform*> keep;
        engine::Transform* t = owner->GetTransform();
        // Children that are combined sources stay behind, as they are to be destroyed too and have
        // their own turn in the outer loop, where their other children are saved. If A holds Lamp
        // and the source A1, Lamp moves to the target and A1 goes.
        for (int i = 0; i < t->ChildCount(); ++i)
            if (!isSource(t->GetChild(i)->Owner())) keep.push_back(t->GetChild(i));
        // Passing true keeps the world placement: a lamp at (1, 5, 0) is still there under its new
        // parent.
        for (engine::Transform* child : keep) child->SetParent(gameObject->GetTransform(), true);
        // Takes effect at the end of the frame, so owners nested below this one can still be
        // visited in later turns.
        engine::Object::Destroy(owner);
    }
}

}  // namespace MyLib::Utility
