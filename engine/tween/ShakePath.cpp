/*
 * Builds the lists of offsets that shakes and punches follow, and reads an offset back for any
 * moment. Shake and Punch both write a zero point, one point per turn and a closing zero, so a
 * list holds turns + 2 points. At treats them as evenly spaced over 0 to 1.
 */
#include "engine/tween/ShakePath.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

float& Axis(Vector3& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

// Directions of successive shakes along one angle: each turns straight back, give or take
// up to `randomness` degrees.
class Turner {
public:
    Turner(float randomness, bool randomStart) : _randomness(randomness) {
        // A single moving axis starts along it (either way), so even the first shake is full.
        _angle = randomStart ? Random::Range(0.0f, 360.0f) : (Random::Value() < 0.5f ? 0.0f : 180.0f);
    }
    float Next() {
        if (_first) {
            _first = false;
        } else {
            // With no randomness the angle steps by exactly 180 degrees, so its cosine and sine
            // change sign at every turn.
            _angle += 180.0f + (_randomness > 0 ? Random::Range(-_randomness, _randomness) : 0.0f);
        }
        return _angle * Math::Deg2Rad;
    }

private:
    float _randomness;
    float _angle = 0;
    bool _first = true;
};

}  // namespace

int ShakePath::Turns(float duration, int vibrato) {
    // The comparison also turns a NaN duration into 0. As examples, 0.5 s at 10 gives 5 turns, and
    // 0.3 s at 0 gives the minimum of 2.
    float d = duration > 0 ? duration : 0;
    int v = vibrato > 0 ? vibrato : 0;
    return std::max(2, static_cast<int>(std::lround(static_cast<double>(d) * v)));
}

std::vector<Vector3> ShakePath::Shake(float duration, Vector3 strength, int vibrato, float randomness,
                                      bool fadeOut, ShakeJitter mode) {
    // NaN is handled first because clamp would let it through.
    float r = std::isnan(randomness) ? 0.0f : std::clamp(randomness, 0.0f, 180.0f);
    int axes[3];
    int axisCount = 0;
    for (int i = 0; i < 3; ++i)
        if (Axis(strength, i) != 0) axes[axisCount++] = i;

    int turns = Turns(duration, vibrato);
    std::vector<Vector3> path;
    path.reserve(turns + 2);
    path.push_back({});
    Turner plane(r, axisCount >= 2);
    std::optional<Turner> single;
    if (axisCount == 3) single.emplace(r, false);
    for (int k = 0; k < turns; ++k) {
        // Over 5 turns the fade gives 1, 0.8, 0.6, 0.4 and 0.2.
        float envelope = fadeOut ? static_cast<float>(turns - k) / static_cast<float>(turns) : 1.0f;
        // Each turn is also shortened at random: 90 degrees gives a factor between 0.5 and 1.
        if (mode == ShakeJitter::Full) envelope *= Random::Range(1.0f - r / 180.0f, 1.0f);
        Vector3 offset;
        // One angle serves the first two axes, so their offsets lie on an ellipse shaped by the
        // strengths.
        float a = plane.Next();
        if (axisCount >= 1) Axis(offset, axes[0]) = Axis(strength, axes[0]) * std::cos(a) * envelope;
        if (axisCount >= 2) Axis(offset, axes[1]) = Axis(strength, axes[1]) * std::sin(a) * envelope;
        if (axisCount == 3) Axis(offset, axes[2]) = Axis(strength, axes[2]) * std::cos(single->Next()) * envelope;
        path.push_back(offset);
    }
    path.push_back({});
    return path;
}

std::vector<Vector3> ShakePath::Punch(Vector3 punch, float duration, int vibrato, float elasticity) {
    float e = std::isnan(elasticity) ? 0.0f : std::clamp(elasticity, 0.0f, 1.0f);
    int turns = Turns(duration, vibrato);
    std::vector<Vector3> path;
    path.reserve(turns + 2);
    path.push_back({});
    for (int k = 0; k < turns; ++k) {
        // The first swing ignores elasticity. With 0.8 and 10 turns, the second reaches 0.8 * 9 /
        // 10 = 0.72 of the punch, on the other side.
        float swing = k == 0 ? 1.0f : e * static_cast<float>(turns - k) / static_cast<float>(turns);
        path.push_back(punch * (k % 2 == 0 ? swing : -swing));
    }
    path.push_back({});
    return path;
}

Vector3 ShakePath::At(const std::vector<Vector3>& path, float t) {
    if (path.empty()) return {};
    // A NaN t also ends up here and gives the first point.
    if (path.size() == 1 || !(t > 0)) return path.front();
    if (t >= 1) return path.back();
    float x = t * static_cast<float>(path.size() - 1);
    // The cap keeps i + 1 inside the list even if x rounds up to the last index.
    std::size_t i = std::min(static_cast<std::size_t>(x), path.size() - 2);
    float f = x - static_cast<float>(i);
    return path[i] + (path[i + 1] - path[i]) * f;
}

}  // namespace engine
