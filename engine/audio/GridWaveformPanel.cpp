/*
 * Lays a grid of cells over the panel's rectangle and turns a sampled audio level into a number of
 * shown columns. The creation hook measures one cell, the start hook builds the cells hidden, and
 * from then on updates pass a column count to ShowColumns, which touches the cells only when that
 * count changes. The cell size must be measured before the cells are built, because CreateCells
 * reads it.
 */
#include "engine/audio/GridWaveformPanel.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/object/AnchoredTransform.h"

namespace engine {

// These names are the keys a scene document uses for the settings, so renaming one cuts it off
// from saved scenes.
RINGLET_DEFINE_TYPE(GridWaveformPanel, "engine.GridWaveformPanel") {
    type.Field("sampler", &GridWaveformPanel::_sampler)
        .Field("rows", &GridWaveformPanel::_rows)
        .Field("columns", &GridWaveformPanel::_columns)
        .Field("horizontalSpacing", &GridWaveformPanel::_horizontalSpacing)
        .Field("verticalSpacing", &GridWaveformPanel::_verticalSpacing)
        .Field("cellSprite", &GridWaveformPanel::_cellSprite)
        .Field("gradient", &GridWaveformPanel::_gradient);
}

AnchoredTransform* GridWaveformPanel::Anchored() const { return dynamic_cast<AnchoredTransform*>(GetTransform()); }

void GridWaveformPanel::OnCreate() { Initialize(); }

void GridWaveformPanel::Start() {
    if (_built) return;
    _built = true;
    CreateCells();
}

void GridWaveformPanel::Update() {
    if (!_built || _columns <= 0) return;
    float level = _sampler ? _sampler->Level() : 0.0f;
    // Rounds to the nearest column: with 16 columns, level 0.1 gives 1.6 and so 2 columns.
    ShowColumns(static_cast<int>(std::lround(level * static_cast<float>(_columns))));
}

void GridWaveformPanel::Initialize() {
    // Cleared first, so a set-up that fails leaves a size of 0 and not an earlier one.
    _cellWidth = 0;
    _cellHeight = 0;
    AnchoredTransform* rt = Anchored();
    if (!rt) {
        Log::Error(ToString() + " needs a rectangle to lay out its cells", this);
        return;
    }
    if (_rows <= 0 || _columns <= 0) {
        Log::Error(ToString() + " needs at least one row and one column", this);
        return;
    }
    Rect r = rt->GetRect();
    _cellWidth = r.width / static_cast<float>(_columns);
    _cellHeight = r.height / static_cast<float>(_rows);
}

void GridWaveformPanel::CreateCells() {
    _cells.clear();
    for (int r = 0; r < _rows; ++r) {
        for (int c = 0; c < _columns; ++c) {
            auto cell = SceneObject::CreateUI("Cell_" + std::to_string(r) + "x" + std::to_string(c), GetTransform());
            auto* rt = dynamic_cast<AnchoredTransform*>(cell->GetTransform());
            // Pivot and anchors share the corner (0, 0), so the offset below is simply column and
            // row times the cell size.
            rt->SetPivot({0, 0});
            rt->SetAnchorMin({0, 0});
            rt->SetAnchorMax({0, 0});
            rt->SetLocalScale(Vector3::One());
            rt->SetSize({_cellWidth - 2.0f * static_cast<float>(_horizontalSpacing),
                           _cellHeight - 2.0f * static_cast<float>(_verticalSpacing)});
            rt->SetAnchorOffset({_cellWidth * static_cast<float>(c), _cellHeight * static_cast<float>(r)});
            cell->SetActive(false);
            _cells.push_back(cell);
        }
    }
}

void GridWaveformPanel::ShowColumns(int visible) {
    if (visible == _visibleColumns) return;
    _visibleColumns = visible;
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        SceneObject* cell = _cells[i].Get();
        if (!cell) continue;
        // The remainder is the cell's column: with 6 columns, cell 8 sits in column 2 and shows
        // once visible reaches 3.
        bool show = static_cast<int>(i % static_cast<std::size_t>(_columns)) < visible;
        if (cell->IsActiveSelf() != show) cell->SetActive(show);
    }
}

}  // namespace engine
