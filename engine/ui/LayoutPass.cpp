/*
 * Gathers the layout components under an object, sorts them by kind and runs them in fixed stages.
 * RunNow and Rebuild only collect; Run does the filtering and ordering, so a caller may hand it a
 * mixed list.
 */
#include "engine/ui/LayoutPass.h"

#include "engine/ui/AspectKeeper.h"
#include "engine/ui/FitToContent.h"
#include "engine/ui/GridLayout.h"

namespace engine::ui {

void LayoutPass::RunNow(AnchoredTransform* root) {
    if (root) Rebuild(root->Owner());
}

void LayoutPass::Rebuild(SceneObject* root) {
    // A missing or inactive root is skipped before the branch is searched.
    if (!root || !root->IsActiveInTree()) return;
    std::vector<LifecycleComponent*> all;
    for (auto* f : root->FindAllInChildren<FitToContent>()) all.push_back(f);
    for (auto* g : root->FindAllInChildren<GridLayout>()) all.push_back(g);
    for (auto* a : root->FindAllInChildren<AspectKeeper>()) all.push_back(a);
    Run(all);
}

void LayoutPass::Run(const std::vector<LifecycleComponent*>& components) {
    std::vector<FitToContent*> fitters;
    std::vector<GridLayout*> grids;
    std::vector<AspectKeeper*> aspects;
    for (LifecycleComponent* b : components) {
        // Null entries and components that are not running drop out here, since the collecting
        // step does not filter them.
        if (!b || !b->IsRunning()) continue;
        if (auto* f = dynamic_cast<FitToContent*>(b)) fitters.push_back(f);
        else if (auto* g = dynamic_cast<GridLayout*>(b)) grids.push_back(g);
        else if (auto* a = dynamic_cast<AspectKeeper*>(b)) aspects.push_back(a);
    }
    for (auto* f : fitters) f->SetLayoutHorizontal();
    // A second loop over all fitters, so every width is set before any height is worked out.
    for (auto* f : fitters) f->SetLayoutVertical();
    for (auto* g : grids) g->SetLayout();
    for (auto* a : aspects) a->UpdateRect();
}

}  // namespace engine::ui
