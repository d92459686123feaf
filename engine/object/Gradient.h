#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/object/Serial.h"

namespace engine {

struct GradientColorKey {
    Color color = Color::White();
    float time = 0;
    GradientColorKey() = default;
    GradientColorKey(Color c, float t) : color(c), time(t) {}
    static void DeclareFields(RecordBuilder<GradientColorKey>& r) {
        r.Field("color", &GradientColorKey::color).Field("time", &GradientColorKey::time);
    }
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
    GradientAlphaKey() = default;
    GradientAlphaKey(float a, float t) : alpha(a), time(t) {}
    static void DeclareFields(RecordBuilder<GradientAlphaKey>& r) {
        r.Field("alpha", &GradientAlphaKey::alpha).Field("time", &GradientAlphaKey::time);
    }
};

enum class GradientMode { Blend = 0, Fixed = 1 };

// Colour over a place from 0 to 1: colour keys give red, green and blue, alpha keys the alpha,
// each blended between its neighbouring keys. Places before the first key take the first key,
// places after the last key the last; any number of keys is allowed.
class Gradient {
public:
    // White and opaque everywhere.
    Gradient();

    // Keys may come in any order; they are kept sorted by time.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& ColorKeys() const { return _colorKeys; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return _alphaKeys; }
    GradientMode GetMode() const { return _mode; }
    void SetMode(GradientMode m) { _mode = m; }

    Color Evaluate(float time) const;

    bool operator==(const Gradient& o) const;

    static void DeclareFields(RecordBuilder<Gradient>& r) {
        r.Field("colorKeys", &Gradient::_colorKeys)
            .Field("alphaKeys", &Gradient::_alphaKeys)
            .Field("mode", &Gradient::_mode);
    }

private:
    std::vector<GradientColorKey> _colorKeys;
    std::vector<GradientAlphaKey> _alphaKeys;
    GradientMode _mode = GradientMode::Blend;
};

}  // namespace engine
