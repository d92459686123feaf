#pragma once
#include <vector>

#include "engine/object/LifecycleComponent.h"
#include "engine/object/AnchoredTransform.h"
#include "engine/ui/ISizeHint.h"
#include "engine/ui/Margins.h"
#include "engine/ui/BoxAlign.h"

namespace engine::ui {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Places its active children in cells of one size with spacing between them, row by row (or
// column by column) from a start corner, and aligns the block of cells inside the padded
// rectangle. Without a constraint as many columns fit as the width allows.
class GridLayout : public LifecycleComponent, public ISizeHint {
    RINGLET_TYPE(GridLayout, LifecycleComponent)
public:
    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 v);
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 v);
    const Margins& Padding() const { return _padding; }
    void SetPadding(const Margins& p);
    GridCorner StartCorner() const { return _startCorner; }
    void SetStartCorner(GridCorner c);
    GridAxis StartAxis() const { return _startAxis; }
    void SetStartAxis(GridAxis a);
    BoxAlign ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(BoxAlign a);
    GridConstraint Constraint() const { return _constraint; }
    void SetConstraint(GridConstraint c);
    int ConstraintCount() const { return _constraintCount; }
    void SetConstraintCount(int n);

    // Places the children now.
    void SetLayout();
    // Columns and rows in use for the current children and width.
    int ColumnCount() const;
    int RowCount() const;

    float MinWidth() const override;
    float MinHeight() const override;
    float PreferredWidth() const override;
    float PreferredHeight() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<AnchoredTransform*> Children() const;
    AnchoredTransform* OwnRect() const;
    int FittingColumns() const;
    void Grid(int count, int& columns, int& rows, int& perMainAxis) const;

    Margins _padding;
    Vector2 _cellSize{100, 100};
    Vector2 _spacing;
    GridCorner _startCorner = GridCorner::UpperLeft;
    GridAxis _startAxis = GridAxis::Horizontal;
    BoxAlign _childAlignment = BoxAlign::UpperLeft;
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 2;
};

}  // namespace engine::ui
