#pragma once
#include "engine/core/Color.h"
#include "engine/object/Serial.h"

// One key of the reply timer's colour: a colour and its place (0 to 1) along the time left.
class ColorGradianPerTime {
public:
    ColorGradianPerTime() = default;
    ColorGradianPerTime(engine::Color color, float time) : _color(color), _time(time) {}

    engine::Color Color() const { return _color; }
    float Time() const { return _time; }

    static void DeclareFields(engine::RecordBuilder<ColorGradianPerTime>& r) {
        r.Field("_color", &ColorGradianPerTime::_color).Field("_time", &ColorGradianPerTime::_time);
    }

private:
    engine::Color _color = engine::Color::White();
    float _time = 0;
};
