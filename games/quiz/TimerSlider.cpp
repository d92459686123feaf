#include "games/quiz/TimerSlider.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "games/quiz/CustomPanelWaveform.h"

RINGLET_DEFINE_TYPE(TimerSlider, "TimerSlider") {
    type.Field("_slider", &TimerSlider::_slider)
        .Field("_imgFill", &TimerSlider::_imgFill)
        .Field("_colorGradianPerTimes", &TimerSlider::_colorGradianPerTimes);
}

// The timer's keys make a gradient the way the waveform's do: one colour and one alpha key each.
void TimerSlider::InitInstance() {
    std::vector<engine::Color> colors;
    std::vector<float> times;
    for (const ColorGradianPerTime& key : _colorGradianPerTimes) {
        colors.push_back(key.Color());
        times.push_back(key.Time());
    }
    try {
        _colorGradient = CustomPanelWaveform::GetMultiColorGradient(colors, times);
    } catch (const std::invalid_argument& e) {
        _colorGradient.reset();
        engine::Log::Error(e.what(), this);
    }
}

void TimerSlider::Update() {
    if (!_colorGradient || !_slider || !_imgFill) return;
    const float max = _slider->MaxValue();
    // A timer without a reply time stands empty.
    const float share = max > 0 ? _slider->GetValue() / max : 0.0f;
    _imgFill->SetColor(_colorGradient->Evaluate(share));
}
