#pragma once
#include "engine/object/LifecycleComponent.h"

namespace engine::ui {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

// Sizes its own rectangle to what the layout elements on its object ask for (a text's
// preferred height, a grid's). The layout pass applies it every frame; Set… applies it now.
class FitToContent : public LifecycleComponent {
    RINGLET_TYPE(FitToContent, LifecycleComponent)
public:
    FitMode HorizontalFit() const { return _horizontalFit; }
    void SetHorizontalFit(FitMode m) { _horizontalFit = m; }
    FitMode VerticalFit() const { return _verticalFit; }
    void SetVerticalFit(FitMode m) { _verticalFit = m; }

    void SetLayoutHorizontal() { Fit(0); }
    void SetLayoutVertical() { Fit(1); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fit(int axis);
    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
};

}  // namespace engine::ui
