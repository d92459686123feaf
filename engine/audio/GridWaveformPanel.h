#pragma once
#include <vector>

#include "engine/audio/AudioSampler.h"
#include "engine/object/Gradient.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Script.h"

namespace engine {

class AnchoredTransform;

// A grid of cells over the panel's rectangle that shows the sampled level column by column:
// at level l the first round(l × columns) columns are shown and the others hidden.
//
// Set-up runs in two overridable steps. Initialize(), called by the creation hook, works out
// the cell size from the rectangle; CreateCells(), called once by the start hook, fills the
// cell list. A subclass that overrides the creation hook calls the base's first, then adjusts
// (its gradient, say); the cells are built afterwards, so they see what the creation hook left
// even when it failed part-way. Cells are listed row by row: cell r × columns + c is row r,
// column c.
class GridWaveformPanel : public Script {
    RINGLET_TYPE(GridWaveformPanel, Script)
public:
    AudioSampler* Sampler() const { return _sampler.Get(); }
    void SetSampler(AudioSampler* s) { _sampler = s; }
    int Rows() const { return _rows; }
    void SetRows(int v) { _rows = v; }
    int Columns() const { return _columns; }
    void SetColumns(int v) { _columns = v; }
    int HorizontalSpacing() const { return _horizontalSpacing; }
    void SetHorizontalSpacing(int v) { _horizontalSpacing = v; }
    int VerticalSpacing() const { return _verticalSpacing; }
    void SetVerticalSpacing(int v) { _verticalSpacing = v; }
    float CellWidth() const { return _cellWidth; }
    float CellHeight() const { return _cellHeight; }
    // The sprite the cells show; its type belongs to the UI layer, so code asks for it by type.
    Object* CellSprite() const { return _cellSprite.Get(); }
    template <class T>
    T* CellSpriteAs() const {
        return dynamic_cast<T*>(_cellSprite.Get());
    }
    void SetCellSprite(Object* sprite) { _cellSprite = sprite; }
    const Gradient& GetGradient() const { return _gradient; }
    void SetGradient(const Gradient& g) { _gradient = g; }
    const std::vector<Ref<SceneObject>>& Cells() const { return _cells; }
    // Columns shown at the last update.
    int VisibleColumns() const { return _visibleColumns < 0 ? 0 : _visibleColumns; }

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;

    virtual void Initialize();
    // The default cells are bare rectangles; displays that draw them make images instead.
    virtual void CreateCells();

    std::vector<Ref<SceneObject>>& CellList() { return _cells; }
    AnchoredTransform* Anchored() const;

private:
    void ShowColumns(int visible);

    Ref<AudioSampler> _sampler;
    int _rows = 8;
    int _columns = 16;
    int _horizontalSpacing = 1;
    int _verticalSpacing = 1;
    Ref<Object> _cellSprite;
    Gradient _gradient;
    float _cellWidth = 0;
    float _cellHeight = 0;
    std::vector<Ref<SceneObject>> _cells;
    bool _built = false;
    int _visibleColumns = -1;
};

}  // namespace engine
