/*
 * Collects the size fitters, grids and aspect fitters below an object and applies them in that
 * order, whatever order Run receives them in. The layout is done by the time the call returns.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"

namespace engine::ui {

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (root) Rebuild(root->gameObject());
}

void LayoutRebuilder::Rebuild(GameObject* root) {
    // A null or inactive root ends the call with no layout work.
    if (!root || !root->activeInHierarchy()) return;
    std::vector<Behaviour*> all;
    for (auto* f : root->GetComponentsInChildren<ContentSizeFitter>()) all.push_back(f);
    for (auto* g : root->GetComponentsInChildren<GridLayoutGroup>()) all.push_back(g);
    for (auto* a : root->GetComponentsInChildren<AspectRatioFitter>()) all.push_back(a);
    Run(all);
}

void LayoutRebuilder::Run(const std::vector<Behaviour*>& components) {
    std::vector<ContentSizeFitter*> fitters;
    std::vector<GridLayoutGroup*> grids;
    std::vector<AspectRatioFitter*> aspects;
    for (Behaviour* b : components) {
        // Disabled or inactive components are left out here, because the lists built by Rebuild
        // may still hold them.
        if (!b || !b->isActiveAndEnabled()) continue;
        if (auto* f = dynamic_cast<ContentSizeFitter*>(b)) fitters.push_back(f);
        else if (auto* g = dynamic_cast<GridLayoutGroup*>(b)) grids.push_back(g);
        else if (auto* a = dynamic_cast<AspectRatioFitter*>(b)) aspects.push_back(a);
    }
    for (auto* f : fitters) f->SetLayoutHorizontal();
    // Heights wait until every fitter has set its width, so a height that depends on a width reads
    // the new one.
    for (auto* f : fitters) f->SetLayoutVertical();
    for (auto* g : grids) g->SetLayout();
    for (auto* a : aspects) a->UpdateRect();
}

}  // namespace engine::ui
