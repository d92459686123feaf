/*
 * Answers size questions about a rectangle by asking the enabled size hints on its object and
 * keeping the largest answer. Both queries share one helper and differ only in the value they
 * read.
 */
#include "engine/ui/LayoutQuery.h"

#include <algorithm>

#include "engine/object/LifecycleComponent.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/ISizeHint.h"

namespace engine::ui {
namespace {
template <class F>
float Largest(const AnchoredTransform* rect, F value) {
    if (!rect || !rect->Owner()) return 0;
    // Starting at 0 means a negative answer never wins, and an object without hints yields 0.
    float best = 0;
    for (auto& c : rect->Owner()->Components()) {
        auto* b = dynamic_cast<LifecycleComponent*>(c.get());
        // Only a lifecycle component can be disabled; a hint of another kind is counted
        // regardless.
        if (b && !b->Enabled()) continue;
        if (auto* e = dynamic_cast<ISizeHint*>(c.get())) best = std::max(best, value(*e));
    }
    return best;
}
}  // namespace

float LayoutQuery::GetMinSize(const AnchoredTransform* rect, int axis) {
    return Largest(rect, [axis](const ISizeHint& e) { return axis == 0 ? e.MinWidth() : e.MinHeight(); });
}

float LayoutQuery::GetPreferredSize(const AnchoredTransform* rect, int axis) {
    return Largest(rect, [axis](const ISizeHint& e) {
        // The preferred size never falls below the minimum: a minimum of 50 with a preferred 30
        // gives 50.
        return std::max(axis == 0 ? e.MinWidth() : e.MinHeight(), axis == 0 ? e.PreferredWidth() : e.PreferredHeight());
    });
}

}  // namespace engine::ui
