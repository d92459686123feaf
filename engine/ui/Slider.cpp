#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/ui/UIHierarchy.h"

namespace engine::ui {

RINGLET_DEFINE_TYPE(Slider, "engine.ui.Slider") {
    type.Field("m_MinValue", &Slider::_minValue);
    type.Field("m_MaxValue", &Slider::_maxValue);
    type.Field("m_WholeNumbers", &Slider::_wholeNumbers);
    type.Field("m_Value", &Slider::_value);
    type.Field("m_Direction", &Slider::_direction);
    type.Field("m_FillRect", &Slider::_fillRect);
    type.Field("m_HandleRect", &Slider::_handleRect);
    type.Field("m_OnValueChanged", &Slider::_onValueChanged);
}

float Slider::Clamp(float v) const {
    float lo = std::min(_minValue, _maxValue);
    float hi = std::max(_minValue, _maxValue);
    v = Mathf::Clamp(v, lo, hi);
    return _wholeNumbers ? Mathf::Round(v) : v;
}

float Slider::value() const { return Clamp(_value); }

void Slider::minValue(float v) {
    _minValue = v;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::maxValue(float v) {
    _maxValue = v;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::wholeNumbers(bool v) {
    _wholeNumbers = v;
    Set(_value, true);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(_minValue, _maxValue)) return 0;
    return Mathf::InverseLerp(_minValue, _maxValue, value());
}

void Slider::normalizedValue(float v) { value(Mathf::Lerp(_minValue, _maxValue, v)); }

void Slider::direction(SliderDirection d) {
    _direction = d;
    UpdateVisuals();
}

void Slider::fillRect(RectTransform* r) {
    _fillRect = r;
    UpdateVisuals();
}

void Slider::handleRect(RectTransform* r) {
    _handleRect = r;
    UpdateVisuals();
}

void Slider::Set(float v, bool notify) {
    float next = Clamp(v);
    float before = value();
    _value = next;
    UpdateVisuals();
    if (notify && before != next) _onValueChanged.Invoke(next);
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    bool horizontal = _direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft;
    bool reversed = _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
    int axis = horizontal ? 0 : 1;
    auto setAxis = [axis](Vector2 v, float x) {
        if (axis == 0) v.x = x;
        else v.y = x;
        return v;
    };
    if (RectTransform* fill = _fillRect.Get()) {
        fill->anchorMin(setAxis(fill->anchorMin(), reversed ? 1 - n : 0));
        fill->anchorMax(setAxis(fill->anchorMax(), reversed ? 1 : n));
    }
    if (RectTransform* handle = _handleRect.Get()) {
        float at = reversed ? 1 - n : n;
        handle->anchorMin(setAxis(handle->anchorMin(), at));
        handle->anchorMax(setAxis(handle->anchorMax(), at));
    }
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!IsActive() || !IsInteractable()) return;
    // The press point along the area the fill (or handle) moves in.
    RectTransform* area = nullptr;
    if (RectTransform* f = _fillRect.Get()) area = dynamic_cast<RectTransform*>(f->parent());
    if (!area)
        if (RectTransform* h = _handleRect.Get()) area = dynamic_cast<RectTransform*>(h->parent());
    if (!area) area = dynamic_cast<RectTransform*>(transform());
    Vector3 local;
    if (!area || !UIHierarchy::ScreenToLocal(area, eventData.position, local)) return;
    Rect r = area->rect();
    bool horizontal = _direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft;
    bool reversed = _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
    float size = horizontal ? r.width : r.height;
    if (size <= 0) return;
    float n = Mathf::Clamp01(horizontal ? (local.x - r.x) / size : (local.y - r.y) / size);
    normalizedValue(reversed ? 1 - n : n);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

}  // namespace engine::ui
