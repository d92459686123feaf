/*
 * Sets the width or height of its object's rectangle to the minimum or preferred size that
 * LayoutQuery reports, and is registered with UISystem for layout while enabled.
 */
#include "engine/ui/FitToContent.h"

#include "engine/object/AnchoredTransform.h"
#include "engine/ui/LayoutQuery.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

RINGLET_DEFINE_TYPE(FitToContent, "engine.ui.FitToContent") {
    type.Field("horizontalFit", &FitToContent::_horizontalFit);
    type.Field("verticalFit", &FitToContent::_verticalFit);
}

void FitToContent::OnEnable() { UISystem::RegisterLayout(this); }
void FitToContent::OnDisable() { UISystem::UnregisterLayout(this); }

void FitToContent::Fit(int axis) {
    auto* rt = dynamic_cast<AnchoredTransform*>(GetTransform());
    FitMode mode = axis == 0 ? _horizontalFit : _verticalFit;
    // Without an anchored transform, or on an unconstrained axis, the size set elsewhere is left
    // alone.
    if (!rt || mode == FitMode::Unconstrained) return;
    float size = mode == FitMode::MinSize ? LayoutQuery::GetMinSize(rt, axis) : LayoutQuery::GetPreferredSize(rt, axis);
    rt->SetSizeOnAxis(axis, size);
}

}  // namespace engine::ui
