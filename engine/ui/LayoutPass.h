#pragma once
#include <vector>

#include "engine/object/LifecycleComponent.h"
#include "engine/object/SceneObject.h"
#include "engine/object/AnchoredTransform.h"

namespace engine::ui {

// Runs the layout components of a branch: size fitters (widths, then heights), then grids, then
// aspect-ratio fitters. The frame's layout pass runs every enabled one after late updates; code
// that needs sizes at once (a text that just changed) runs it on its own branch.
class LayoutPass {
public:
    static void RunNow(AnchoredTransform* root);
    static void Rebuild(SceneObject* root);
    // Runs these layout components (in the order above, whatever order they come in).
    static void Run(const std::vector<LifecycleComponent*>& components);
    // Headless layout runs every frame anyway; kept for callers that mark a branch dirty.
    static void MarkDirty(AnchoredTransform*) {}
};

}  // namespace engine::ui
