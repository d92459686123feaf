/*
 * FitGrid is plain arithmetic on a size and a space, so it can be checked without a scene. Start
 * reads the wired references, gives the grid's rectangle the viewport's size and passes the fitted
 * side and spacing to the layout. Nothing is worked out again later, so the cells do not follow a
 * viewport that changes size after Start.
 */
#include "foundation/core/SizeFitter.h"

#include <algorithm>

#include "engine/core/Log.h"

RINGLET_DEFINE_TYPE(SizeFitter, "SizeFitter") {
    type.Field("_viewport", &SizeFitter::_viewport)
        .Field("_space", &SizeFitter::_space)
        .Field("_rectTransform", &SizeFitter::_rectTransform)
        .Field("_gridLayout", &SizeFitter::_gridLayout);
}

SizeFitter::Fit SizeFitter::FitGrid(float w, float h, engine::Vector2 space) {
    const float a = w / kColumns;  // column width
    const float b = h / kRows;     // row height
    Fit fit;
    // Equal sizes take the else branch: 600 by 300 gives a = b = 100, and a space of 4 leaves a
    // side of 96 with no spacing between rows.
    if (a > b) {
        // The rows are the tighter dimension; the extra width goes between the columns.
        fit.side = b - space.y;
        fit.spacing = {a - b, space.y};
    } else {
        fit.side = a - space.x;
        fit.spacing = {space.x, b - a};
    }
    fit.side = std::max(fit.side, 0.0f);
    return fit;
}

void SizeFitter::Start() {
    Super::Start();
    engine::AnchoredTransform* viewport = _viewport.Get();
    engine::AnchoredTransform* own = _rectTransform.Get();
    engine::ui::GridLayout* grid = _gridLayout.Get();
    if (!viewport || !own || !grid) {
        engine::Log::Warning("SizeFitter needs its viewport, its rectangle and its grid layout; the grid is left as it is", this);
        return;
    }
    const engine::Rect area = viewport->GetRect();
    own->SetSizeOnAxis(0, area.width);
    own->SetSizeOnAxis(1, area.height);
    const Fit fit = FitGrid(area.width, area.height, _space);
    // This only warns; the zero side is still applied below.
    if (fit.side <= 0)
        engine::Log::Warning("SizeFitter: the space leaves no room for the cells of a viewport of " +
                                 std::to_string(area.width) + " by " + std::to_string(area.height),
                             this);
    grid->SetCellSize({fit.side, fit.side});
    grid->SetSpacing(fit.spacing);
}
