/*
 * Finds the minimum or preferred size of a rectangle along one axis as the largest value among the
 * enabled layout elements on its object. The lambdas choose the axis, with 0 for width and any
 * other value for height.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/ui/ILayoutElement.h"

namespace engine::ui {
namespace {
template <class F>
float Largest(const RectTransform* rect, F value) {
    // Without a rectangle or an owning object the answer is 0, the same as with no elements.
    if (!rect || !rect->gameObject()) return 0;
    float best = 0;
    for (auto& c : rect->gameObject()->components()) {
        auto* b = dynamic_cast<Behaviour*>(c.get());
        // The enabled check applies to behaviours only; other components that are layout elements
        // still take part.
        if (b && !b->enabled()) continue;
        if (auto* e = dynamic_cast<ILayoutElement*>(c.get())) best = std::max(best, value(*e));
    }
    return best;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return Largest(rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.minWidth() : e.minHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    return Largest(rect, [axis](const ILayoutElement& e) {
        // Each element's preferred value is raised to its own minimum before elements are
        // compared, so 30 with a minimum of 50 counts as 50.
        return std::max(axis == 0 ? e.minWidth() : e.minHeight(), axis == 0 ? e.preferredWidth() : e.preferredHeight());
    });
}

}  // namespace engine::ui
