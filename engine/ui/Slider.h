/*
 * Declares a slider widget that stores one value and derives from it the limited value, the 0 to 1
 * fraction and the anchors of two optional rectangles. The public setters end in the private Set()
 * or UpdateVisuals(), so what is shown follows each change.
 */
#pragma once
#include "engine/ui/DesignerEvent.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between a minimum and a maximum, shown by a fill rectangle and a handle; a press on it
// sets the value at the pressed point.
class Slider : public Widget {
    RINGLET_TYPE(Slider, Widget)
public:
    float MinValue() const { return _minValue; }
    void SetMinValue(float v);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float v);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool v);
    float GetValue() const;
    void SetValue(float v) { Set(v, true); }
    // Redraws like SetValue() but does not invoke the event, for instance when a listener writes
    // the value back and must not be called again.
    void SetValueSilently(float v) { Set(v, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float v);
    SliderDirection Direction() const { return _direction; }
    void SetDirection(SliderDirection d);
    AnchoredTransform* FillRect() const { return _fillRect.Get(); }
    void SetFillRect(AnchoredTransform* r);
    AnchoredTransform* HandleRect() const { return _handleRect.Get(); }
    void SetHandleRect(AnchoredTransform* r);
    DesignerEvent<float>& OnValueChanged() { return _onValueChanged; }

    void OnPressed(PointerEvent& eventData) override;

protected:
    void OnEnable() override;

private:
    float Clamp(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();

    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    // Read it through GetValue(), which limits it again, since a value that did not come through
    // Set() may be outside the range.
    float _value = 0;
    SliderDirection _direction = SliderDirection::LeftToRight;
    Ref<AnchoredTransform> _fillRect;
    Ref<AnchoredTransform> _handleRect;
    DesignerEvent<float> _onValueChanged;
};

}  // namespace engine::ui
