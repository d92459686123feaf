/*
 * Lays out the active children of a RectTransform as a grid of equal cells and answers layout
 * queries about its size. Changing a property places the children again at once, and so does
 * enabling the component. Placement runs from Children through Grid, which settles the counts, to
 * SetLayout, which converts each index to a cell and each cell to an anchored position. The
 * minimum and preferred sizes use the same cell size, spacing and padding but count columns and
 * rows on their own, so they can differ from what is placed.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

// Binds names to the members themselves, so a value written through this table skips the setters
// and does not by itself move a child.
RINGLET_DEFINE_TYPE(GridLayoutGroup, "engine.ui.GridLayoutGroup") {
    type.Field("m_Padding", &GridLayoutGroup::_padding);
    type.Field("m_CellSize", &GridLayoutGroup::_cellSize);
    type.Field("m_Spacing", &GridLayoutGroup::_spacing);
    type.Field("m_StartCorner", &GridLayoutGroup::_startCorner);
    type.Field("m_StartAxis", &GridLayoutGroup::_startAxis);
    type.Field("m_ChildAlignment", &GridLayoutGroup::_childAlignment);
    type.Field("m_Constraint", &GridLayoutGroup::_constraint);
    type.Field("m_ConstraintCount", &GridLayoutGroup::_constraintCount);
}

void GridLayoutGroup::cellSize(Vector2 v) {
    _cellSize = v;
    SetLayout();
}
void GridLayoutGroup::spacing(Vector2 v) {
    _spacing = v;
    SetLayout();
}
void GridLayoutGroup::padding(const RectOffset& p) {
    _padding = p;
    SetLayout();
}
void GridLayoutGroup::startCorner(GridCorner c) {
    _startCorner = c;
    SetLayout();
}
void GridLayoutGroup::startAxis(GridAxis a) {
    _startAxis = a;
    SetLayout();
}
void GridLayoutGroup::childAlignment(TextAnchor a) {
    _childAlignment = a;
    SetLayout();
}
void GridLayoutGroup::constraint(GridConstraint c) {
    _constraint = c;
    SetLayout();
}
void GridLayoutGroup::constraintCount(int n) {
    // Keeps the divisor in Grid, minWidth, preferredWidth and preferredHeight at 1 or more.
    _constraintCount = std::max(1, n);
    SetLayout();
}

// Places the children right away, so they do not depend on a later pass over the registered
// layouts.
void GridLayoutGroup::OnEnable() {
    UISystem::RegisterLayout(this);
    SetLayout();
}
void GridLayoutGroup::OnDisable() { UISystem::UnregisterLayout(this); }

// The cast gives null for a missing transform or one that is not a RectTransform, and callers have
// to check for it.
RectTransform* GridLayoutGroup::OwnRect() const { return dynamic_cast<RectTransform*>(transform()); }

// The position in this list decides the cell, so hiding a child closes its gap at the next
// SetLayout. The test is on the child's own flag, not on whether its parents are active.
std::vector<RectTransform*> GridLayoutGroup::Children() const {
    std::vector<RectTransform*> out;
    if (!transform()) return out;
    for (auto& child : transform()->ChildObjects())
        if (child->activeSelf() && !child->IsDestroyed())
            if (auto* rt = dynamic_cast<RectTransform*>(child->transform())) out.push_back(rt);
    return out;
}

namespace {
// The small subtraction absorbs division error, so a quotient a hair above 4 does not add a fifth,
// empty line; 4.25 still becomes 5.
int CeilCount(float v) { return static_cast<int>(std::ceil(v - 0.001f)); }
}  // namespace

int GridLayoutGroup::FittingColumns() const {
    RectTransform* rt = OwnRect();
    float width = rt ? rt->rect().width : 0;
    // Guards the division below; a step of zero or less means that the width sets no limit.
    if (_cellSize.x + _spacing.x <= 0) return INT_MAX;
    // The last cell has no spacing after it, which is why one spacing is added to the room. With
    // width 250, no padding, cell 80 and spacing 5, 255 / 85 gives 3 columns, filling 240 + 10
    // exactly.
    return std::max(1, static_cast<int>(std::floor((width - static_cast<float>(_padding.horizontal()) + _spacing.x + 0.001f) /
                                                   (_cellSize.x + _spacing.x))));
}

// Turns the constraint into cells per direction, then trims them to what count needs. Under
// FixedColumnCount 4 with 10 children, cellsY is ceil(2.5) = 3; on the horizontal axis that yields
// columns 4, rows 3 and perMainAxis 4.
void GridLayoutGroup::Grid(int count, int& columns, int& rows, int& perMainAxis) const {
    int cellsX = 1;
    int cellsY = 1;
    if (_constraint == GridConstraint::FixedColumnCount) {
        cellsX = _constraintCount;
        cellsY = count > cellsX ? CeilCount(static_cast<float>(count) / static_cast<float>(cellsX)) : 1;
    } else if (_constraint == GridConstraint::FixedRowCount) {
        cellsY = _constraintCount;
        cellsX = count > cellsY ? CeilCount(static_cast<float>(count) / static_cast<float>(cellsY)) : 1;
    } else {
        RectTransform* rt = OwnRect();
        float height = rt ? rt->rect().height : 0;
        cellsX = FittingColumns();
        cellsY = _cellSize.y + _spacing.y <= 0
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor((height - static_cast<float>(_padding.vertical()) +
                                                                _spacing.y + 0.001f) /
                                                               (_cellSize.y + _spacing.y))));
    }
    // Counting an empty grid as one child keeps n usable as an upper bound for std::clamp, which
    // requires that it is not below the lower bound of 1.
    int n = std::max(1, count);
    if (_startAxis == GridAxis::Horizontal) {
        perMainAxis = cellsX;
        columns = std::clamp(cellsX, 1, n);
        rows = std::clamp(cellsY, 1, CeilCount(static_cast<float>(n) / static_cast<float>(perMainAxis)));
    } else {
        // On the vertical axis a line is a column, so the row count decides where the next one
        // begins. It is left untrimmed, while rows shrinks to the child count so that a short
        // column is aligned by its real height.
        perMainAxis = cellsY;
        rows = std::clamp(cellsY, 1, n);
        columns = std::clamp(cellsX, 1, CeilCount(static_cast<float>(n) / static_cast<float>(perMainAxis)));
    }
}

int GridLayoutGroup::ColumnCount() const {
    int c, r, p;
    Grid(static_cast<int>(Children().size()), c, r, p);
    return c;
}

int GridLayoutGroup::RowCount() const {
    int c, r, p;
    Grid(static_cast<int>(Children().size()), c, r, p);
    return r;
}

void GridLayoutGroup::SetLayout() {
    RectTransform* rt = OwnRect();
    // Without a rectangle there is nothing to measure against.
    if (!rt) return;
    auto children = Children();
    if (children.empty()) return;
    int count = static_cast<int>(children.size());
    int columns, rows, perMainAxis;
    Grid(count, columns, rows, perMainAxis);

    Rect area = rt->rect();
    // There is one gap fewer than there are cells: 4 columns of 50 with spacing 10 take 200 + 30 =
    // 230.
    Vector2 required{static_cast<float>(columns) * _cellSize.x + static_cast<float>(columns - 1) * _spacing.x,
                     static_cast<float>(rows) * _cellSize.y + static_cast<float>(rows - 1) * _spacing.y};
    // Remainder and quotient by 3 give column and row of the alignment, scaled to 0, 0.5 or 1;
    // value 7 becomes 0.5 across and 1 down. This relies on TextAnchor being numbered row by row
    // from the upper left.
    float alignX = static_cast<float>(static_cast<int>(_childAlignment) % 3) * 0.5f;
    float alignY = static_cast<float>(static_cast<int>(_childAlignment) / 3) * 0.5f;
    // A block larger than the padded area makes the bracket negative, so it overflows on the right
    // at alignment 0, on both sides at 0.5 and on the left at 1.
    float startX = static_cast<float>(_padding.left) +
                   (area.width - required.x - static_cast<float>(_padding.horizontal())) * alignX;
    float startY = static_cast<float>(_padding.top) +
                   (area.height - required.y - static_cast<float>(_padding.vertical())) * alignY;
    bool fromRight = _startCorner == GridCorner::UpperRight || _startCorner == GridCorner::LowerRight;
    bool fromBottom = _startCorner == GridCorner::LowerLeft || _startCorner == GridCorner::LowerRight;

    for (int i = 0; i < count; ++i) {
        // With perMainAxis 4, child 6 lands at x 2, y 1 on the horizontal axis and at x 1, y 2 on
        // the vertical one.
        int x = _startAxis == GridAxis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = _startAxis == GridAxis::Horizontal ? i / perMainAxis : i % perMainAxis;
        if (fromRight) x = columns - 1 - x;
        if (fromBottom) y = rows - 1 - y;
        RectTransform* child = children[static_cast<std::size_t>(i)];
        // Cells hang from the top-left corner of the padded area.
        child->anchorMin({0, 1});
        child->anchorMax({0, 1});
        child->sizeDelta(_cellSize);
        float left = startX + static_cast<float>(x) * (_cellSize.x + _spacing.x);
        float top = startY + static_cast<float>(y) * (_cellSize.y + _spacing.y);
        Vector2 pivot = child->pivot();
        // Moves from the cell's top-left corner to the child's pivot, so children with different
        // pivots still cover their cells alike. The pivot's y counts from the bottom, hence 1 -
        // pivot.y.
        child->anchoredPosition({left + _cellSize.x * pivot.x, -top - _cellSize.y * (1 - pivot.y)});
    }
}

float GridLayoutGroup::minWidth() const {
    int count = static_cast<int>(Children().size());
    // A fixed column count is asked for in full even when fewer children exist, whereas Grid trims
    // it for placement.
    int columns = _constraint == GridConstraint::FixedColumnCount ? _constraintCount
                  : _constraint == GridConstraint::FixedRowCount
                      ? CeilCount(static_cast<float>(count) / static_cast<float>(_constraintCount))
                      : 1;
    if (count == 0) columns = 0;
    // Each column brings a spacing and the surplus one is taken off again, but only if there is a
    // column. The outer max keeps negative padding or spacing from giving a negative size.
    return std::max(0.0f, static_cast<float>(_padding.horizontal()) +
                              static_cast<float>(columns) * (_cellSize.x + _spacing.x) - (columns ? _spacing.x : 0));
}

float GridLayoutGroup::preferredWidth() const {
    int count = static_cast<int>(Children().size());
    int columns = _constraint == GridConstraint::FixedColumnCount ? _constraintCount
                  : _constraint == GridConstraint::FixedRowCount
                      ? CeilCount(static_cast<float>(count) / static_cast<float>(_constraintCount))
                      : static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    if (count == 0) columns = 0;
    return std::max(0.0f, static_cast<float>(_padding.horizontal()) +
                              static_cast<float>(columns) * (_cellSize.x + _spacing.x) - (columns ? _spacing.x : 0));
}

// The rows cannot be reduced without changing the columns, so both heights are the same.
float GridLayoutGroup::minHeight() const { return preferredHeight(); }

float GridLayoutGroup::preferredHeight() const {
    int count = static_cast<int>(Children().size());
    // Flexible rows depend on the current rectangle's width through FittingColumns and ignore the
    // start axis: 10 children with 4 fitting columns need 3 rows.
    int rows;
    if (_constraint == GridConstraint::FixedColumnCount)
        rows = CeilCount(static_cast<float>(count) / static_cast<float>(_constraintCount));
    else if (_constraint == GridConstraint::FixedRowCount) rows = _constraintCount;
    else rows = CeilCount(static_cast<float>(count) / static_cast<float>(FittingColumns()));
    if (count == 0) rows = 0;
    return std::max(0.0f, static_cast<float>(_padding.vertical()) + static_cast<float>(rows) * (_cellSize.y + _spacing.y) -
                              (rows ? _spacing.y : 0));
}

}  // namespace engine::ui
