/*
 * Places the active children of one object in equal cells and reports how large that grid wants to
 * be. Each setter stores its value and calls SetLayout, which gathers the children, lets Grid turn
 * the constraint and the rectangle into column and row counts, and then writes anchors, size and
 * offset to each child. The size hints do not go through Grid; they derive their own counts from
 * the constraint and the number of children. Nothing is cached, so children and counts are worked
 * out afresh on each call.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/object/SceneObject.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

// The fields are bound by member pointer, so access through this table reaches the members
// directly and not through the setters, which are what call SetLayout.
RINGLET_DEFINE_TYPE(GridLayout, "engine.ui.GridLayout") {
    type.Field("padding", &GridLayout::_padding);
    type.Field("cellSize", &GridLayout::_cellSize);
    type.Field("spacing", &GridLayout::_spacing);
    type.Field("startCorner", &GridLayout::_startCorner);
    type.Field("startAxis", &GridLayout::_startAxis);
    type.Field("childAlignment", &GridLayout::_childAlignment);
    type.Field("constraint", &GridLayout::_constraint);
    type.Field("constraintCount", &GridLayout::_constraintCount);
}

void GridLayout::SetCellSize(Vector2 v) {
    _cellSize = v;
    SetLayout();
}
void GridLayout::SetSpacing(Vector2 v) {
    _spacing = v;
    SetLayout();
}
void GridLayout::SetPadding(const Margins& p) {
    _padding = p;
    SetLayout();
}
void GridLayout::SetStartCorner(GridCorner c) {
    _startCorner = c;
    SetLayout();
}
void GridLayout::SetStartAxis(GridAxis a) {
    _startAxis = a;
    SetLayout();
}
void GridLayout::SetChildAlignment(BoxAlign a) {
    _childAlignment = a;
    SetLayout();
}
void GridLayout::SetConstraint(GridConstraint c) {
    _constraint = c;
    SetLayout();
}
void GridLayout::SetConstraintCount(int n) {
    // Grid and the size hints divide by this count, so anything below 1 is stored as 1.
    _constraintCount = std::max(1, n);
    SetLayout();
}

void GridLayout::OnEnable() {
    UISystem::RegisterLayout(this);
    SetLayout();
}
// Children stay where the last SetLayout put them, since nothing here restores an earlier place.
void GridLayout::OnDisable() { UISystem::UnregisterLayout(this); }

// Null when there is no transform or it is of another kind; the counts then take the size as 0 and
// SetLayout does nothing.
AnchoredTransform* GridLayout::OwnRect() const { return dynamic_cast<AnchoredTransform*>(GetTransform()); }

// Keeps the order of ChildObjects, because SetLayout picks a child's cell from its index here. A
// skipped child takes no cell, so the later ones move up.
std::vector<AnchoredTransform*> GridLayout::Children() const {
    std::vector<AnchoredTransform*> out;
    if (!GetTransform()) return out;
    for (auto& child : GetTransform()->ChildObjects())
        if (child->IsActiveSelf() && !child->IsDestroyed())
            if (auto* rt = dynamic_cast<AnchoredTransform*>(child->GetTransform())) out.push_back(rt);
    return out;
}

namespace {
// Rounds up but forgives a float error of up to 0.001: 7 / 3 gives 3, while 2.0005 still gives 2.
int CeilCount(float v) { return static_cast<int>(std::ceil(v - 0.001f)); }
}  // namespace

int GridLayout::FittingColumns() const {
    AnchoredTransform* rt = OwnRect();
    float width = rt ? rt->GetRect().width : 0;
    if (_cellSize.x + _spacing.x <= 0) return INT_MAX;
    // n cells need n * cell + (n - 1) * spacing, hence the one spacing added before dividing by
    // the step. Width 340, padding 20, cell 100 and spacing 10 give 330 / 110 = 3; the 0.001 keeps
    // such an exact fit from rounding down to 2. A rectangle too narrow for one cell still gets
    // one column.
    return std::max(1, static_cast<int>(std::floor((width - static_cast<float>(_padding.Horizontal()) + _spacing.x + 0.001f) /
                                                   (_cellSize.x + _spacing.x))));
}

// Five children under FixedRowCount 2 give cellsX = ceil(2.5) = 3; along the horizontal axis that
// means lines of 3, columns 3 and rows 2.
void GridLayout::Grid(int count, int& columns, int& rows, int& perMainAxis) const {
    int cellsX = 1;
    int cellsY = 1;
    if (_constraint == GridConstraint::FixedColumnCount) {
        cellsX = _constraintCount;
        cellsY = count > cellsX ? CeilCount(static_cast<float>(count) / static_cast<float>(cellsX)) : 1;
    } else if (_constraint == GridConstraint::FixedRowCount) {
        cellsY = _constraintCount;
        cellsX = count > cellsY ? CeilCount(static_cast<float>(count) / static_cast<float>(cellsY)) : 1;
    } else {
        AnchoredTransform* rt = OwnRect();
        float height = rt ? rt->GetRect().height : 0;
        cellsX = FittingColumns();
        cellsY = _cellSize.y + _spacing.y <= 0
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor((height - static_cast<float>(_padding.Vertical()) +
                                                                _spacing.y + 0.001f) /
                                                               (_cellSize.y + _spacing.y))));
    }
    // At least 1, so the clamps with n as upper bound keep a valid range even without children.
    int n = std::max(1, count);
    if (_startAxis == GridAxis::Horizontal) {
        // Stays unclamped, as it only says when a line breaks, while columns is cut to the cells
        // in use: 2 children where 4 fit give columns 2, and the alignment then works on a block 2
        // wide.
        perMainAxis = cellsX;
        columns = std::clamp(cellsX, 1, n);
        rows = std::clamp(cellsY, 1, CeilCount(static_cast<float>(n) / static_cast<float>(perMainAxis)));
    } else {
        perMainAxis = cellsY;
        rows = std::clamp(cellsY, 1, n);
        columns = std::clamp(cellsX, 1, CeilCount(static_cast<float>(n) / static_cast<float>(perMainAxis)));
    }
}

int GridLayout::ColumnCount() const {
    int c, r, p;
    Grid(static_cast<int>(Children().size()), c, r, p);
    return c;
}

int GridLayout::RowCount() const {
    int c, r, p;
    Grid(static_cast<int>(Children().size()), c, r, p);
    return r;
}

void GridLayout::SetLayout() {
    AnchoredTransform* rt = OwnRect();
    if (!rt) return;
    auto children = Children();
    if (children.empty()) return;
    int count = static_cast<int>(children.size());
    int columns, rows, perMainAxis;
    Grid(count, columns, rows, perMainAxis);

    Rect area = rt->GetRect();
    Vector2 required{static_cast<float>(columns) * _cellSize.x + static_cast<float>(columns - 1) * _spacing.x,
                     static_cast<float>(rows) * _cellSize.y + static_cast<float>(rows - 1) * _spacing.y};
    // Reads the alignment as an index into three rows of three: 5 gives 5 % 3 = 2, so 1.0 across,
    // and 5 / 3 = 1, so 0.5 down.
    float alignX = static_cast<float>(static_cast<int>(_childAlignment) % 3) * 0.5f;
    float alignY = static_cast<float>(static_cast<int>(_childAlignment) / 3) * 0.5f;
    // The free space is shared out by the alignment. Width 400, padding 10 on both sides and a
    // block of 320 leave 60; at 0.5 the block starts at 10 + 30 = 40.
    float startX = static_cast<float>(_padding.left) +
                   (area.width - required.x - static_cast<float>(_padding.Horizontal())) * alignX;
    float startY = static_cast<float>(_padding.top) +
                   (area.height - required.y - static_cast<float>(_padding.Vertical())) * alignY;
    bool fromRight = _startCorner == GridCorner::UpperRight || _startCorner == GridCorner::LowerRight;
    bool fromBottom = _startCorner == GridCorner::LowerLeft || _startCorner == GridCorner::LowerRight;

    for (int i = 0; i < count; ++i) {
        int x = _startAxis == GridAxis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = _startAxis == GridAxis::Horizontal ? i / perMainAxis : i % perMainAxis;
        // Mirrors within the block, so with 3 columns the first child goes to x = 2 while the
        // block itself stays where the alignment put it.
        if (fromRight) x = columns - 1 - x;
        if (fromBottom) y = rows - 1 - y;
        AnchoredTransform* child = children[static_cast<std::size_t>(i)];
        // Cells hang from the top-left corner of the padded area.
        child->SetAnchorMin({0, 1});
        child->SetAnchorMax({0, 1});
        child->SetSize(_cellSize);
        float left = startX + static_cast<float>(x) * (_cellSize.x + _spacing.x);
        float top = startY + static_cast<float>(y) * (_cellSize.y + _spacing.y);
        Vector2 pivot = child->Pivot();
        // The offset places the pivot, not the corner, and y is negative going down. With left 40,
        // top 20, a cell of 100 by 100 and a pivot of 0.5, 0.5 it is (90, -70).
        child->SetAnchorOffset({left + _cellSize.x * pivot.x, -top - _cellSize.y * (1 - pivot.y)});
    }
}

float GridLayout::MinWidth() const {
    int count = static_cast<int>(Children().size());
    int columns = _constraint == GridConstraint::FixedColumnCount ? _constraintCount
                  : _constraint == GridConstraint::FixedRowCount
                      ? CeilCount(static_cast<float>(count) / static_cast<float>(_constraintCount))
                      : 1;
    // An empty grid asks for its padding alone, even under a fixed column count.
    if (count == 0) columns = 0;
    return std::max(0.0f, static_cast<float>(_padding.Horizontal()) +
                              static_cast<float>(columns) * (_cellSize.x + _spacing.x) - (columns ? _spacing.x : 0));
}

float GridLayout::PreferredWidth() const {
    int count = static_cast<int>(Children().size());
    int columns = _constraint == GridConstraint::FixedColumnCount ? _constraintCount
                  : _constraint == GridConstraint::FixedRowCount
                      ? CeilCount(static_cast<float>(count) / static_cast<float>(_constraintCount))
                      : static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    if (count == 0) columns = 0;
    return std::max(0.0f, static_cast<float>(_padding.Horizontal()) +
                              static_cast<float>(columns) * (_cellSize.x + _spacing.x) - (columns ? _spacing.x : 0));
}

// Height has no smaller minimum, unlike width, which may shrink to one column when flexible.
float GridLayout::MinHeight() const { return PreferredHeight(); }

// In the flexible case the rows follow from the columns that fit the present width, so the width
// has to be settled before this is read.
float GridLayout::PreferredHeight() const {
    int count = static_cast<int>(Children().size());
    int rows;
    if (_constraint == GridConstraint::FixedColumnCount)
        rows = CeilCount(static_cast<float>(count) / static_cast<float>(_constraintCount));
    else if (_constraint == GridConstraint::FixedRowCount) rows = _constraintCount;
    else rows = CeilCount(static_cast<float>(count) / static_cast<float>(FittingColumns()));
    if (count == 0) rows = 0;
    return std::max(0.0f, static_cast<float>(_padding.Vertical()) + static_cast<float>(rows) * (_cellSize.y + _spacing.y) -
                              (rows ? _spacing.y : 0));
}

}  // namespace engine::ui
