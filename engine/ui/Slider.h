#pragma once
#include "engine/ui/DesignerEvent.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between a minimum and a maximum, shown by a fill rectangle and a handle; a press on it
// sets the value at the pressed point.
class Slider : public Selectable {
    RINGLET_TYPE(Slider, Selectable)
public:
    float minValue() const { return _minValue; }
    void minValue(float v);
    float maxValue() const { return _maxValue; }
    void maxValue(float v);
    bool wholeNumbers() const { return _wholeNumbers; }
    void wholeNumbers(bool v);
    float value() const;
    void value(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void normalizedValue(float v);
    SliderDirection direction() const { return _direction; }
    void direction(SliderDirection d);
    RectTransform* fillRect() const { return _fillRect.Get(); }
    void fillRect(RectTransform* r);
    RectTransform* handleRect() const { return _handleRect.Get(); }
    void handleRect(RectTransform* r);
    DesignerEvent<float>& onValueChanged() { return _onValueChanged; }

    void OnPointerDown(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    float Clamp(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();

    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    float _value = 0;
    SliderDirection _direction = SliderDirection::LeftToRight;
    Ref<RectTransform> _fillRect;
    Ref<RectTransform> _handleRect;
    DesignerEvent<float> _onValueChanged;
};

}  // namespace engine::ui
