/*
 * Keeps a number within a range, draws it by moving the anchors of a fill and a handle, and sets
 * it from a press. Changes of value go through Set(), which limits the number, stores it, redraws
 * and then invokes the event if asked to. A press becomes a 0 to 1 fraction of the area the fill
 * moves in and takes the same path through SetNormalizedValue(). A new direction or rectangle only
 * needs a redraw.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/UIHierarchy.h"

namespace engine::ui {

RINGLET_DEFINE_TYPE(Slider, "engine.ui.Slider") {
    type.Field("minValue", &Slider::_minValue);
    type.Field("maxValue", &Slider::_maxValue);
    type.Field("wholeNumbers", &Slider::_wholeNumbers);
    type.Field("value", &Slider::_value);
    type.Field("direction", &Slider::_direction);
    type.Field("fillRect", &Slider::_fillRect);
    type.Field("handleRect", &Slider::_handleRect);
    type.Field("onValueChanged", &Slider::_onValueChanged);
}

float Slider::Clamp(float v) const {
    // The two ends may come in either order; with a minimum of 10 and a maximum of 0 the limits
    // are still 0 and 10.
    float lo = std::min(_minValue, _maxValue);
    float hi = std::max(_minValue, _maxValue);
    v = Math::Clamp(v, lo, hi);
    return _wholeNumbers ? Math::Round(v) : v;
}

float Slider::GetValue() const { return Clamp(_value); }

void Slider::SetMinValue(float v) {
    _minValue = v;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    _maxValue = v;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    _wholeNumbers = v;
    Set(_value, true);
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    // With equal ends there is no span to divide by, so the fraction is fixed at 0.
    if (Math::Approximately(_minValue, _maxValue)) return 0;
    return Math::InverseLerp(_minValue, _maxValue, GetValue());
}

void Slider::SetNormalizedValue(float v) { SetValue(Math::Lerp(_minValue, _maxValue, v)); }

void Slider::SetDirection(SliderDirection d) {
    _direction = d;
    UpdateVisuals();
}

void Slider::SetFillRect(AnchoredTransform* r) {
    _fillRect = r;
    UpdateVisuals();
}

void Slider::SetHandleRect(AnchoredTransform* r) {
    _handleRect = r;
    UpdateVisuals();
}

void Slider::Set(float v, bool notify) {
    float next = Clamp(v);
    // Read before _value is overwritten, so the event can be held back when the limited value
    // stays the same: 12 and then 15 in a range of 0 to 10 both give 10.
    float before = GetValue();
    _value = next;
    UpdateVisuals();
    if (notify && before != next) _onValueChanged.Invoke(next);
}

void Slider::UpdateVisuals() {
    float n = NormalizedValue();
    bool horizontal = _direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft;
    bool reversed = _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
    int axis = horizontal ? 0 : 1;
    auto setAxis = [axis](Vector2 v, float x) {
        if (axis == 0) v.x = x;
        else v.y = x;
        return v;
    };
    // Only the anchors on the slider's axis change. At n = 0.25 the fill spans 0 to 0.25, or 0.75
    // to 1 when reversed, and the handle sits at 0.25 or 0.75.
    if (AnchoredTransform* fill = _fillRect.Get()) {
        fill->SetAnchorMin(setAxis(fill->AnchorMin(), reversed ? 1 - n : 0));
        fill->SetAnchorMax(setAxis(fill->AnchorMax(), reversed ? 1 : n));
    }
    if (AnchoredTransform* handle = _handleRect.Get()) {
        float at = reversed ? 1 - n : n;
        handle->SetAnchorMin(setAxis(handle->AnchorMin(), at));
        handle->SetAnchorMax(setAxis(handle->AnchorMax(), at));
    }
}

void Slider::OnPressed(PointerEvent& eventData) {
    Widget::OnPressed(eventData);
    if (!IsActive() || !IsInteractable()) return;
    // The press point along the area the fill (or handle) moves in.
    AnchoredTransform* area = nullptr;
    if (AnchoredTransform* f = _fillRect.Get()) area = dynamic_cast<AnchoredTransform*>(f->Parent());
    if (!area)
        if (AnchoredTransform* h = _handleRect.Get()) area = dynamic_cast<AnchoredTransform*>(h->Parent());
    if (!area) area = dynamic_cast<AnchoredTransform*>(GetTransform());
    Vector3 local;
    if (!area || !UIHierarchy::ScreenToLocal(area, eventData.position, local)) return;
    Rect r = area->GetRect();
    bool horizontal = _direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft;
    bool reversed = _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
    float size = horizontal ? r.width : r.height;
    if (size <= 0) return;
    // A press at local x 50 in an area from -100 to 100 gives 150 / 200 = 0.75, which is 0.25 when
    // reversed; a press beyond an end is held to 0 or 1.
    float n = Math::Clamp01(horizontal ? (local.x - r.x) / size : (local.y - r.y) / size);
    SetNormalizedValue(reversed ? 1 - n : n);
}

void Slider::OnEnable() {
    Widget::OnEnable();
    // Draws the starting value, which no setter may have done yet.
    UpdateVisuals();
}

}  // namespace engine::ui
