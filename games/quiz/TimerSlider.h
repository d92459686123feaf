#pragma once
#include <optional>
#include <vector>

#include "engine/object/Gradient.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "foundation/core/MyBehaviour.h"
#include "games/quiz/ColorGradianPerTime.h"

// Colours the reply timer's fill by the share of the reply time left, through a gradient built
// from the designers' keys when the component starts. Keys that make no gradient (fewer than
// two) are logged as an error, and the fill keeps its own colour.
class TimerSlider : public MyBehaviour {
    RINGLET_TYPE(TimerSlider, MyBehaviour)
public:
    void SetKeys(std::vector<ColorGradianPerTime> keys) { _colorGradianPerTimes = std::move(keys); }
    // The gradient in use; none before the start or when the keys made none.
    const std::optional<engine::Gradient>& ColorGradient() const { return _colorGradient; }

protected:
    void InitInstance() override;
    void Update() override;

private:
    engine::Ref<engine::ui::Slider> _slider;
    engine::Ref<engine::ui::Image> _imgFill;
    std::vector<ColorGradianPerTime> _colorGradianPerTimes;
    std::optional<engine::Gradient> _colorGradient;
};
