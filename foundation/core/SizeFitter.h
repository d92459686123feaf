#pragma once
#include "engine/core/Vector.h"
#include "engine/object/AnchoredTransform.h"
#include "engine/object/Ref.h"
#include "engine/object/Script.h"
#include "engine/ui/GridLayout.h"

// Fits a grid of square cells, 6 columns by 3 rows, into the viewport once at start: the grid's
// rectangle takes the viewport's size, the cells take the side that the tighter dimension allows
// less the designer's space, and what the other dimension has left over goes into the spacing.
class SizeFitter : public engine::Script {
    RINGLET_TYPE(SizeFitter, engine::Script)
public:
    static constexpr int kColumns = 6;
    static constexpr int kRows = 3;

    struct Fit {
        float side = 0;
        engine::Vector2 spacing;
    };
    // The cell side and spacing for a viewport of w by h; a side that the space would make
    // negative is none at all.
    static Fit FitGrid(float w, float h, engine::Vector2 space);

protected:
    void Start() override;

private:
    engine::Ref<engine::AnchoredTransform> _viewport;
    engine::Vector2 _space;
    engine::Ref<engine::AnchoredTransform> _rectTransform;
    engine::Ref<engine::ui::GridLayout> _gridLayout;
};
