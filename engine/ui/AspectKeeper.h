#pragma once
#include "engine/object/LifecycleComponent.h"

namespace engine::ui {

enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

// Keeps its rectangle at a width-to-height ratio: one side follows the other, or the rectangle
// fits inside (or covers) its parent's rectangle, centred.
class AspectKeeper : public LifecycleComponent {
    RINGLET_TYPE(AspectKeeper, LifecycleComponent)
public:
    AspectMode GetAspectMode() const { return _aspectMode; }
    void SetAspectMode(AspectMode m);
    float AspectRatio() const { return _aspectRatio; }
    void SetAspectRatio(float r);
    // Applies the ratio now; the layout pass also does every frame.
    void UpdateRect();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    AspectMode _aspectMode = AspectMode::None;
    float _aspectRatio = 1;
};

}  // namespace engine::ui
