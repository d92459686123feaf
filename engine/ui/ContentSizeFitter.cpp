/*
 * Resizes its own rectangle to the minimum or preferred size of its content, one axis at a time,
 * when the layout pass calls Fit.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/object/RectTransform.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

RINGLET_DEFINE_TYPE(ContentSizeFitter, "engine.ui.ContentSizeFitter") {
    type.Field("m_HorizontalFit", &ContentSizeFitter::_horizontalFit);
    type.Field("m_VerticalFit", &ContentSizeFitter::_verticalFit);
}

// Registered only while enabled, so a disabled fitter leaves the size alone.
void ContentSizeFitter::OnEnable() { UISystem::RegisterLayout(this); }
void ContentSizeFitter::OnDisable() { UISystem::UnregisterLayout(this); }

// Axis 0 is horizontal and any other value is vertical.
void ContentSizeFitter::Fit(int axis) {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    FitMode mode = axis == 0 ? _horizontalFit : _verticalFit;
    // An unconstrained axis keeps the size it has.
    if (!rt || mode == FitMode::Unconstrained) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace engine::ui
