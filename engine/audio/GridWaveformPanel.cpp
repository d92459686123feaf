#include "engine/audio/GridWaveformPanel.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/object/RectTransform.h"

namespace engine {

RINGLET_DEFINE_TYPE(GridWaveformPanel, "engine.GridWaveformPanel") {
    type.Field("m_Sampler", &GridWaveformPanel::_sampler)
        .Field("m_Rows", &GridWaveformPanel::_rows)
        .Field("m_Columns", &GridWaveformPanel::_columns)
        .Field("m_HorizontalSpacing", &GridWaveformPanel::_horizontalSpacing)
        .Field("m_VerticalSpacing", &GridWaveformPanel::_verticalSpacing)
        .Field("m_CellSprite", &GridWaveformPanel::_cellSprite)
        .Field("m_Gradient", &GridWaveformPanel::_gradient);
}

RectTransform* GridWaveformPanel::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void GridWaveformPanel::Awake() { Initialize(); }

void GridWaveformPanel::Start() {
    if (_built) return;
    _built = true;
    CreateCells();
}

void GridWaveformPanel::Update() {
    if (!_built || _columns <= 0) return;
    float level = _sampler ? _sampler->level() : 0.0f;
    ShowColumns(static_cast<int>(std::lround(level * static_cast<float>(_columns))));
}

void GridWaveformPanel::Initialize() {
    _cellWidth = 0;
    _cellHeight = 0;
    RectTransform* rt = rectTransform();
    if (!rt) {
        Log::Error(ToString() + " needs a rectangle to lay out its cells", this);
        return;
    }
    if (_rows <= 0 || _columns <= 0) {
        Log::Error(ToString() + " needs at least one row and one column", this);
        return;
    }
    Rect r = rt->rect();
    _cellWidth = r.width / static_cast<float>(_columns);
    _cellHeight = r.height / static_cast<float>(_rows);
}

void GridWaveformPanel::CreateCells() {
    _cells.clear();
    for (int r = 0; r < _rows; ++r) {
        for (int c = 0; c < _columns; ++c) {
            auto cell = GameObject::CreateUI("Cell_" + std::to_string(r) + "x" + std::to_string(c), transform());
            auto* rt = dynamic_cast<RectTransform*>(cell->transform());
            rt->pivot({0, 0});
            rt->anchorMin({0, 0});
            rt->anchorMax({0, 0});
            rt->localScale(Vector3::One());
            rt->sizeDelta({_cellWidth - 2.0f * static_cast<float>(_horizontalSpacing),
                           _cellHeight - 2.0f * static_cast<float>(_verticalSpacing)});
            rt->anchoredPosition({_cellWidth * static_cast<float>(c), _cellHeight * static_cast<float>(r)});
            cell->SetActive(false);
            _cells.push_back(cell);
        }
    }
}

void GridWaveformPanel::ShowColumns(int visible) {
    if (visible == _visibleColumns) return;
    _visibleColumns = visible;
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        GameObject* cell = _cells[i].Get();
        if (!cell) continue;
        bool show = static_cast<int>(i % static_cast<std::size_t>(_columns)) < visible;
        if (cell->activeSelf() != show) cell->SetActive(show);
    }
}

}  // namespace engine
