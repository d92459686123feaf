#pragma once
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Places its active children in cells of one size with spacing between them, row by row (or
// column by column) from a start corner, and aligns the block of cells inside the padded
// rectangle. Without a constraint as many columns fit as the width allows.
class GridLayoutGroup : public Behaviour, public ILayoutElement {
    RINGLET_TYPE(GridLayoutGroup, Behaviour)
public:
    Vector2 cellSize() const { return _cellSize; }
    void cellSize(Vector2 v);
    Vector2 spacing() const { return _spacing; }
    void spacing(Vector2 v);
    const RectOffset& padding() const { return _padding; }
    void padding(const RectOffset& p);
    GridCorner startCorner() const { return _startCorner; }
    void startCorner(GridCorner c);
    GridAxis startAxis() const { return _startAxis; }
    void startAxis(GridAxis a);
    TextAnchor childAlignment() const { return _childAlignment; }
    void childAlignment(TextAnchor a);
    GridConstraint constraint() const { return _constraint; }
    void constraint(GridConstraint c);
    int constraintCount() const { return _constraintCount; }
    void constraintCount(int n);

    // Places the children now.
    void SetLayout();
    // Columns and rows in use for the current children and width.
    int ColumnCount() const;
    int RowCount() const;

    float minWidth() const override;
    float minHeight() const override;
    float preferredWidth() const override;
    float preferredHeight() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<RectTransform*> Children() const;
    RectTransform* OwnRect() const;
    int FittingColumns() const;
    void Grid(int count, int& columns, int& rows, int& perMainAxis) const;

    RectOffset _padding;
    Vector2 _cellSize{100, 100};
    Vector2 _spacing;
    GridCorner _startCorner = GridCorner::UpperLeft;
    GridAxis _startAxis = GridAxis::Horizontal;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 2;
};

}  // namespace engine::ui
