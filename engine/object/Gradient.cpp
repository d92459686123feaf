/*
 * Evaluates colour and alpha along a gradient from two independent key lists. SetKeys sorts both
 * lists, and Evaluate relies on that order when it searches each for the span around the requested
 * place. The same sampling code serves both lists, and the mode decides whether it blends or
 * steps.
 */
#include "engine/object/Gradient.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The two early returns leave t strictly between the first and last key, so the search below can't
// give begin or end and std::prev is valid.
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    // Keys are sorted, so the first key at or after t closes the span that holds t.
    auto hi = std::lower_bound(keys.begin(), keys.end(), t, [](const Key& k, float v) { return k.time < v; });
    auto lo = std::prev(hi);
    // Fixed mode takes the key that closes the span: with keys at 0.5 and 0.6, a place of 0.55
    // gives the 0.6 key. Equal times also return here, which keeps the division below from
    // dividing by zero.
    if (mode == GradientMode::Fixed || hi->time <= lo->time) return get(*hi);
    float f = (t - lo->time) / (hi->time - lo->time);
    return get(*lo) + (get(*hi) - get(*lo)) * f;
}

// A stable sort keeps keys of equal time in the order given, so two keys at 0.5 make a hard step
// from the first to the second.
template <class Key>
void SortByTime(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

}  // namespace

Gradient::Gradient() {
    _colorKeys = {{Color::White(), 0.0f}, {Color::White(), 1.0f}};
    _alphaKeys = {{1.0f, 0.0f}, {1.0f, 1.0f}};
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    SortByTime(colorKeys);
    SortByTime(alphaKeys);
    _colorKeys = std::move(colorKeys);
    _alphaKeys = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    // A NaN place would fall through every comparison; treat it as the start.
    float t = std::isnan(time) ? 0.0f : time;
    struct Rgb {
        float r, g, b;
        Rgb operator+(Rgb o) const { return {r + o.r, g + o.g, b + o.b}; }
        Rgb operator-(Rgb o) const { return {r - o.r, g - o.g, b - o.b}; }
        Rgb operator*(float s) const { return {r * s, g * s, b * s}; }
    };
    // The alpha stored in a colour key is ignored. An empty colour list gives white and an empty
    // alpha list gives opaque.
    Rgb rgb = Sample(_colorKeys, t, _mode, Rgb{1, 1, 1},
                     [](const GradientColorKey& k) { return Rgb{k.color.r, k.color.g, k.color.b}; });
    float a = Sample(_alphaKeys, t, _mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    return {rgb.r, rgb.g, rgb.b, a};
}

bool Gradient::operator==(const Gradient& o) const {
    if (_mode != o._mode || _colorKeys.size() != o._colorKeys.size() || _alphaKeys.size() != o._alphaKeys.size())
        return false;
    for (std::size_t i = 0; i < _colorKeys.size(); ++i)
        if (!(_colorKeys[i].color == o._colorKeys[i].color) || _colorKeys[i].time != o._colorKeys[i].time) return false;
    for (std::size_t i = 0; i < _alphaKeys.size(); ++i)
        if (_alphaKeys[i].alpha != o._alphaKeys[i].alpha || _alphaKeys[i].time != o._alphaKeys[i].time) return false;
    return true;
}

}  // namespace engine
